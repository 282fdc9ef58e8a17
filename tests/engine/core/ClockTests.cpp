// The virtual clock and the time queries on it: game time, getTimer() and the wall clock.
#include "engine/core/Clock.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/time/Time.hpp"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct FrameCase {
    std::int64_t frames;
    std::int64_t expectedMs;
    std::int64_t expectedWholeSeconds;
};

// getTimer() and the wall clock after whole frames, as on a phone at 60 frames a second; among
// them frame counts where adding up 1/60 s falls just short of the exact time.
TEST(VirtualClock, whole_frames_give_the_exact_milliseconds_and_seconds_however_long_the_run) {
    // clang-format off
    const FrameCase cases[] = {
        {1, 16, 0},      {3, 50, 0},      {6, 100, 0},          {12, 200, 0},           {60, 1000, 1},
        {120, 2000, 2},  {180, 3000, 3},  {1380, 23000, 23},    {216000, 3600000, 3600}, {216001, 3600016, 3600},
    };
    // clang-format on
    for (const FrameCase& c : cases) {
        VirtualClock clock(1'000);
        Time::setClock(&clock);
        for (std::int64_t i = 0; i < c.frames; ++i) clock.onFrame(kFrame);
        EXPECT_EQ(Time::getTimer(), c.expectedMs) << c.frames << " frames";
        EXPECT_EQ(Time::wallSeconds(), 1'000 + c.expectedWholeSeconds) << c.frames << " frames";
        EXPECT_EQ(Time::wallMilliseconds(), 1'000'000 + c.expectedMs) << c.frames << " frames";
        EXPECT_NEAR(clock.nowSeconds(), static_cast<double>(c.frames) / 60.0, 1e-9) << c.frames << " frames";
    }
    Time::setClock(nullptr);
}

TEST(VirtualClock, advancing_and_setting_the_wall_clock_add_to_the_frames) {
    VirtualClock clock(500);
    for (int i = 0; i < 90; ++i) clock.onFrame(kFrame);
    clock.advance(0.25);
    EXPECT_NEAR(clock.nowSeconds(), 1.75, 1e-12);
    EXPECT_EQ(clock.wallSeconds(), 501);
    EXPECT_EQ(clock.wallMilliseconds(), 501'750);
    clock.setWallSeconds(2'000'000'000);
    EXPECT_EQ(clock.wallSeconds(), 2'000'000'000);
    EXPECT_EQ(clock.wallMilliseconds(), 2'000'000'000'750) << "the second under way keeps its milliseconds";
    for (int i = 0; i < 15; ++i) clock.onFrame(kFrame);
    EXPECT_EQ(clock.wallSeconds(), 2'000'000'001);
    EXPECT_EQ(clock.wallMilliseconds(), 2'000'000'001'000);
    // A frame of another length carries on from the time reached.
    clock.onFrame(0.5);
    EXPECT_NEAR(clock.nowSeconds(), 2.5, 1e-12);
}

TEST(Time, without_a_clock_the_real_one_counts_from_zero) {
    Time::setClock(nullptr);
    EXPECT_GE(Time::getTimer(), 0);
    EXPECT_GT(Time::wallSeconds(), 1'600'000'000);
    EXPECT_NEAR(static_cast<double>(Time::wallMilliseconds()) / 1000.0, static_cast<double>(Time::wallSeconds()), 2.0);
}

}  // namespace
}  // namespace engine
