// Replays a drawn clip from its first frame at random whole-second intervals.
#pragma once

#include "engine/clip/Clip.hpp"
#include "engine/core/WeakRef.hpp"
#include "src/com/components/time/RandomInterval.hpp"

namespace brellmoor {

class ClipTimedAnimator {
public:
    // Running from construction when isActive. A clip destroyed meanwhile stops the animator.
    ClipTimedAnimator(int minTime, int maxTime, engine::Clip& clip, bool isActive = true);

    void start() { interval_.start(); }
    void stop() { interval_.stop(); }
    bool isRunning() const { return interval_.isRunning(); }
    engine::Clip* clip() const { return clip_.get(); }

private:
    void replay();

    engine::WeakRef<engine::Clip> clip_;
    RandomInterval interval_;
};

}  // namespace brellmoor
