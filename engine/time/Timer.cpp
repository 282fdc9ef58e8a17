// Timer ticks and their counting.
#include "engine/time/Timer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/time/Ticker.hpp"
#include "engine/time/TimerScheduler.hpp"

namespace engine {

namespace {
constexpr double smallestDelayMs = 1.0;

// NaN, infinities and negative values throw. The 1 ms floor matters to TimerScheduler::update:
// with a delay of 0, fire() would leave dueMs_ where it is and the same tick would be due again
// without end.
double checkedDelay(double delayMs) {
    if (!std::isfinite(delayMs) || delayMs < 0.0) {
        throw std::invalid_argument("Timer: delay must be a finite number of ms >= 0, got " + std::to_string(delayMs));
    }
    return std::max(delayMs, smallestDelayMs);
}

int checkedRepeatCount(int count) {
    if (count < 0) {
        throw std::invalid_argument("Timer: repeat count must be >= 0, got " + std::to_string(count));
    }
    return count;
}
}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delayMs_(checkedDelay(delayMs)), repeatCount_(checkedRepeatCount(repeatCount)) {}

Timer::~Timer() {
    // Tells a fire() still on the stack that its members are gone.
    if (destroyedFlag_) *destroyedFlag_ = true;
    if (scheduler_) scheduler_->unschedule(this);
}

void Timer::start() {
    if (running()) return;
    TimerScheduler& scheduler = Ticker::current().timers();
    // Counts from the scheduler's last update: with that at 1000 ms and a delay of 250, the first
    // tick is due at 1250.
    dueMs_ = scheduler.nowMs() + delayMs_;
    scheduler.schedule(this);
}

void Timer::stop() {
    if (scheduler_) scheduler_->unschedule(this);
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setRepeatCount(int count) {
    repeatCount_ = checkedRepeatCount(count);
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::setDelay(double delayMs) {
    delayMs_ = checkedDelay(delayMs);
    if (scheduler_) dueMs_ = scheduler_->nowMs() + delayMs_;
}

void Timer::fire() {
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (last) {
        // Stopped before the callbacks, so a handler sees running() false and may call start()
        // again.
        stop();
    } else {
        // Moved on from the due time, not from now, so late frames add no drift. Done before
        // dispatch, so a setDelay() made in a handler has the last word.
        dueMs_ += delayMs_;
    }
    // Lives on the stack, so it can still be read after a handler has destroyed this Timer.
    bool destroyed = false;
    destroyedFlag_ = &destroyed;
    tick.dispatch();
    if (destroyed) return;
    if (last) complete.dispatch();
    if (destroyed) return;
    destroyedFlag_ = nullptr;
}

}  // namespace engine
