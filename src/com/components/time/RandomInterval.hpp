// The frame-checked random wait shared by the timed animators: a due time a whole number of
// seconds (drawn between two bounds) ahead, checked on every ticker frame while running.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Ticker;
}

namespace brellmoor {

class RandomInterval {
public:
    // The ticker is the current one at construction and must outlive this object.
    RandomInterval(int minTime, int maxTime, std::function<void()> onDue);
    ~RandomInterval();
    RandomInterval(const RandomInterval&) = delete;
    RandomInterval& operator=(const RandomInterval&) = delete;

    // Schedules a fresh due time and checks it every frame (a second start only reschedules).
    void start();
    void stop();
    bool isRunning() const { return hookId_ != 0; }
    std::int64_t dueTime() const { return dueTime_; }

    int minTime;
    int maxTime;

private:
    void schedule();
    void onFrame();

    std::function<void()> onDue_;
    engine::Ticker* ticker_;
    int hookId_ = 0;
    std::int64_t dueTime_ = 0;
    std::uint64_t starts_ = 0;
};

}  // namespace brellmoor
