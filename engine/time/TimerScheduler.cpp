// Firing due timers in order.
#include "engine/time/TimerScheduler.hpp"

#include <algorithm>

#include "engine/time/Timer.hpp"

namespace engine {

namespace {
// Frame times add up in floating point; a tick due within this of now counts as due.
constexpr double dueToleranceMs = 1e-6;
}  // namespace

TimerScheduler::~TimerScheduler() {
    for (Timer* timer : timers_) timer->scheduler_ = nullptr;
}

void TimerScheduler::update(double nowMs) {
    nowMs_ = nowMs;
    const std::uint64_t startedBefore = nextSequence_;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* timer : timers_) {
            if (timer->sequence_ >= startedBefore) continue;
            if (timer->dueMs_ > nowMs + dueToleranceMs) continue;
            if (!next || timer->dueMs_ < next->dueMs_ ||
                (timer->dueMs_ == next->dueMs_ && timer->sequence_ < next->sequence_)) {
                next = timer;
            }
        }
        if (!next) return;
        next->fire();
    }
}

void TimerScheduler::schedule(Timer* timer) {
    timer->scheduler_ = this;
    timer->sequence_ = nextSequence_++;
    timers_.push_back(timer);
}

void TimerScheduler::unschedule(Timer* timer) {
    std::erase(timers_, timer);
    timer->scheduler_ = nullptr;
}

}  // namespace engine
