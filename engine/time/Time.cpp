// getTimer() and the wall clock, read from the current Clock.
#include "engine/time/Time.hpp"

#include "engine/core/Clock.hpp"

namespace engine {

namespace {
const Clock* currentClock = nullptr;
const Clock* fallbackClock = nullptr;

const Clock& activeClock() {
    static RealClock osClock;
    if (currentClock) return *currentClock;
    return fallbackClock ? *fallbackClock : osClock;
}
}  // namespace

void Time::setClock(const Clock* clock) { currentClock = clock; }
const Clock* Time::clock() { return currentClock; }
void Time::setFallbackClock(const Clock* clock) { fallbackClock = clock; }
// Frame times are not exact in binary: 6 frames of 1/60 s may read 99.999... ms, which is 100.
std::int64_t Time::getTimer() { return static_cast<std::int64_t>(activeClock().nowSeconds() * 1000.0 + 1e-6); }
std::int64_t Time::wallSeconds() { return activeClock().wallSeconds(); }
std::int64_t Time::wallMilliseconds() { return activeClock().wallMilliseconds(); }

}  // namespace engine
