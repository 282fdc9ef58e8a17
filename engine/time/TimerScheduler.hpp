// The running timers of one Ticker, fired in order of their due times.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Timer;

class TimerScheduler {
public:
    explicit TimerScheduler(double startMs = 0.0) : nowMs_(startMs) {}
    // Timers still running are stopped and forget this scheduler.
    ~TimerScheduler();
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    // Fires every tick due by `nowMs`, earliest first; ticks due at the same moment fire in
    // the order their timers were started. A timer that falls behind (a long frame) fires
    // each missed tick in turn, each one `delay` after the last, so its count stays true to
    // the time passed. A timer started during this call first fires on a later call.
    void update(double nowMs);
    // The game time of the last update (or the start), which start() counts from.
    double nowMs() const { return nowMs_; }
    std::size_t runningCount() const { return timers_.size(); }

private:
    friend class Timer;
    void schedule(Timer* timer);
    void unschedule(Timer* timer);

    std::vector<Timer*> timers_;
    std::uint64_t nextSequence_ = 0;
    double nowMs_ = 0.0;
};

}  // namespace engine
