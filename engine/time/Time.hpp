// Game-time queries for code that has no clock at hand: getTimer() and the wall clock.
#pragma once

#include <cstdint>

namespace engine {

class Clock;

class Time {
public:
    // The app sets its clock at start; tests set a virtual one.
    static void setClock(const Clock* clock);
    static const Clock* clock();
    // The clock read while none is set: the OS clock unless replaced. Test programs replace it
    // with a virtual clock, so that no test reads the OS clock by accident.
    static void setFallbackClock(const Clock* clock);
    // Milliseconds since the clock started, whole.
    static std::int64_t getTimer();
    // Seconds since 1970, whole (the second under way).
    static std::int64_t wallSeconds();
    // Milliseconds since 1970.
    static std::int64_t wallMilliseconds();
};

}  // namespace engine
