// Clip replays at random whole-second intervals.
#include "src/com/components/time/ClipTimedAnimator.hpp"

namespace brellmoor {

// Gives RandomInterval its own replay as the due action, so each due time either restarts the clip
// or, once the weak reference is empty, stops the waiting.
ClipTimedAnimator::ClipTimedAnimator(int minTime, int maxTime, engine::Clip& clip, bool isActive)
    : clip_(clip), interval_(minTime, maxTime, [this] { replay(); }) {
    if (isActive) interval_.start();
}

void ClipTimedAnimator::replay() {
    if (engine::Clip* shown = clip()) {
        shown->gotoAndPlay(1);
    } else {
        interval_.stop();
    }
}

}  // namespace brellmoor
