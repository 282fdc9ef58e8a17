// The per-key typing time.
#include "src/com/components/time/GameTimer.hpp"

#include <memory>

#include "engine/core/Singletons.hpp"
#include "engine/time/Time.hpp"

namespace brellmoor {

// Sums milliseconds per key over start and stop pairs. One start time serves all keys, so starting
// another key moves the start for the first as well.
GameTimer& GameTimer::getInstance() { return engine::SingletonSlot<GameTimer>::get(Token{}); }

void GameTimer::initTimer(const std::string& key) {
    totals_.try_emplace(key, 0);
    startTime_ = engine::Time::getTimer();
}

void GameTimer::stopTimer(const std::string& key) {
    auto it = totals_.find(key);
    if (it == totals_.end()) return;
    stopTime_ = engine::Time::getTimer();
    // Started at 1000 and stopped at 4500, a total of 2000 becomes 5500.
    it->second += stopTime_ - startTime_;
}

std::int64_t GameTimer::getTime(const std::string& key) const {
    auto it = totals_.find(key);
    return it == totals_.end() ? 0 : it->second;
}

}  // namespace brellmoor
