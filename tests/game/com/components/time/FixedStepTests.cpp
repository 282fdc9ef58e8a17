// Checks of the fixed-step counter: one step per 1/60 s of game time at any display rate.
#include "src/com/components/time/FixedStep.hpp"

#include <gtest/gtest.h>

namespace {

// Feeds FixedStep absolute times after a restart and sums the whole steps each call reports, so
// that the total is seen to follow elapsed time and not the number of calls.
TEST(FixedStep, counts_the_same_steps_per_second_at_any_frame_rate) {
    struct Case {
        double frameRate;
        int framesInASecond;
    };
    for (const Case c : {Case{60, 60}, Case{30, 30}, Case{120, 120}, Case{144, 144}, Case{24, 24}}) {
        brellmoor::FixedStep step(1.0 / 60.0);
        step.restart(0);
        int total = 0;
        for (int f = 1; f <= c.framesInASecond; ++f) total += step.steps(f / c.frameRate);
        EXPECT_EQ(total, 60) << c.frameRate << " Hz";
    }
}

TEST(FixedStep, a_restart_drops_the_time_before_it_and_a_short_frame_waits) {
    brellmoor::FixedStep step(1.0 / 60.0);
    step.restart(10.0);
    EXPECT_EQ(step.steps(10.0 + 1.0 / 120.0), 0);
    EXPECT_EQ(step.steps(10.0 + 2.0 / 120.0), 1);
    // Five steps have passed since the restart and one was already reported, so 4 remain.
    EXPECT_EQ(step.steps(10.0 + 5.0 / 60.0), 4);
}

}  // namespace
