// Calls a function at random whole-second intervals.
#pragma once

#include <functional>

#include "src/com/components/time/RandomInterval.hpp"

namespace brellmoor {

class TimedAction {
public:
    // Running from construction when isActive.
    TimedAction(int minTime, int maxTime, std::function<void()> callback, bool isActive = true);

    void start() { interval_.start(); }
    void stop() { interval_.stop(); }
    bool isRunning() const { return interval_.isRunning(); }

private:
    RandomInterval interval_;
};

}  // namespace brellmoor
