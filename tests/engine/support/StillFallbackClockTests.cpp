// In a test program, time read while no test has set a clock stands still; it is never the OS clock.
#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "engine/time/Time.hpp"

namespace {

TEST(StillFallbackClock, without_a_clock_set_time_is_virtual_and_stands_still) {
    ASSERT_EQ(engine::Time::clock(), nullptr);
    EXPECT_EQ(engine::Time::getTimer(), 0);
    EXPECT_EQ(engine::Time::wallSeconds(), engine::VirtualClock().wallSeconds());
    engine::VirtualClock set;
    set.advance(2.5);
    engine::Time::setClock(&set);
    EXPECT_EQ(engine::Time::getTimer(), 2500);
    engine::Time::setClock(nullptr);
    EXPECT_EQ(engine::Time::getTimer(), 0);
}

}  // namespace
