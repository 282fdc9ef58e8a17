// Timed calls at random whole-second intervals.
#include "src/com/components/time/TimedAction.hpp"

#include <utility>

namespace brellmoor {

TimedAction::TimedAction(int minTime, int maxTime, std::function<void()> callback, bool isActive)
    : interval_(minTime, maxTime, std::move(callback)) {
    if (isActive) interval_.start();
}

}  // namespace brellmoor
