// Scheduling and the per-frame check of a random whole-second wait.
#include "src/com/components/time/RandomInterval.hpp"

#include <utility>

#include "engine/time/Ticker.hpp"
#include "engine/time/Time.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

RandomInterval::RandomInterval(int minTime, int maxTime, std::function<void()> onDue)
    : minTime(minTime), maxTime(maxTime), onDue_(std::move(onDue)), ticker_(&engine::Ticker::current()) {}

RandomInterval::~RandomInterval() { stop(); }

void RandomInterval::schedule() {
    dueTime_ = engine::Time::getTimer() + static_cast<std::int64_t>(randomIntegerWithinRange(minTime, maxTime)) * 1000;
}

void RandomInterval::start() {
    ++starts_;
    schedule();
    if (hookId_ == 0) hookId_ = ticker_->addFrameHook([this] { onFrame(); });
}

void RandomInterval::stop() {
    if (hookId_ != 0) ticker_->removeFrameHook(hookId_);
    hookId_ = 0;
}

void RandomInterval::onFrame() {
    if (dueTime_ - engine::Time::getTimer() > 0) return;
    std::uint64_t startsBefore = starts_;
    if (onDue_) onDue_();
    // The next wait counts from this frame, unless the action stopped or restarted the wait.
    if (hookId_ != 0 && starts_ == startsBefore) schedule();
}

}  // namespace brellmoor
