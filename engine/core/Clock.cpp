// The real clock reads the OS's steady clock; it is the only place that does.
#include "engine/core/Clock.hpp"

#include <chrono>

namespace engine {

namespace {
std::int64_t steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : startNanos_(steadyNanos()) {}

double RealClock::nowSeconds() const { return static_cast<double>(steadyNanos() - startNanos_) / 1e9; }

std::int64_t RealClock::wallSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t RealClock::wallMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
