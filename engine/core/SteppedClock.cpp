// The window's game clock.
#include "engine/core/SteppedClock.hpp"

#include <chrono>

namespace engine {

// Unlike game time, this follows the OS clock, so it can jump when that is set. The cast drops the
// fraction: 12.9 seconds reads as 12.
std::int64_t SteppedClock::wallSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t SteppedClock::wallMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
