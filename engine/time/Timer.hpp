// Timer: ticks every `delay` ms of game time, `repeatCount` times (0: forever), then completes.
#pragma once

#include <cstdint>

#include "engine/signal/Signal.hpp"

namespace engine {

class TimerScheduler;

// Runs on the current Ticker's game time (the one current when start() is called). Ticks are
// delivered from the Ticker's update, after the frame hooks and before the tweens; several
// ticks due within one long frame all fire, in order (see TimerScheduler::update).
// The smallest delay is 1 ms; a smaller one is raised to 1 ms. Destroying a running timer,
// also from inside one of its own callbacks, is safe.
class Timer {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Each tick, after currentCount has gone up.
    Signal<> tick;
    // After the last tick of a timer with a repeat count; the timer has stopped by then.
    Signal<> complete;

    // Starts counting a full delay from now; no effect when already running.
    void start();
    // Stops; currentCount keeps its value, and a later start() counts a full delay again.
    void stop();
    // Stops and sets currentCount back to 0.
    void reset();

    bool running() const { return scheduler_ != nullptr; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    // A count at or below currentCount stops a running timer without completing it.
    void setRepeatCount(int count);
    double delay() const { return delayMs_; }
    // On a running timer the next tick comes a full new delay from now.
    void setDelay(double delayMs);

private:
    friend class TimerScheduler;
    void fire();

    double delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    TimerScheduler* scheduler_ = nullptr;
    double dueMs_ = 0.0;
    std::uint64_t sequence_ = 0;
    bool* destroyedFlag_ = nullptr;
};

}  // namespace engine
