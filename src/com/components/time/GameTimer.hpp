// Time spent typing, summed per key over attempts, on the runtime's millisecond clock.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace brellmoor {

class GameTimer {
    class Token {
        friend class GameTimer;
        Token() = default;
    };

public:
    explicit GameTimer(Token) {}
    static GameTimer& getInstance();

    // Creates the key's total (0) if it has none and starts the one shared measurement now.
    void initTimer(const std::string& key);
    // Adds the time since the last start to the key's total; a key never started gets nothing.
    void stopTimer(const std::string& key);
    // The key's total in milliseconds; 0 for a key never started.
    std::int64_t getTime(const std::string& key) const;

private:
    std::map<std::string, std::int64_t> totals_;
    std::int64_t startTime_ = 0;
    std::int64_t stopTime_ = 0;
};

}  // namespace brellmoor
