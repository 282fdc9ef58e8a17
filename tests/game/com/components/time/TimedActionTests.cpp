// Timed calls: the interval draw, inactive, stopped and restarted actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/Time.hpp"
#include "src/com/components/time/TimedAction.hpp"
#include "tests/game/support/AssetsFixture.hpp"

using brellmoor::TimedAction;

namespace {
// Runs TimedAction on simulated frames with scripted random values and checks when, and how often,
// its callback fires. The random values fix the interval that is drawn, and the callback records
// the time or counts calls, so each test can compare the waits before and after start and stop.
class TimedActionTest : public testsupport::AssetsFixture {
protected:
    // Milliseconds between successive entries (the first from `start`).
    static std::vector<std::int64_t> gaps(std::int64_t start, const std::vector<std::int64_t>& times) {
        std::vector<std::int64_t> out;
        // Each time becomes the base of the next: from 100, the times 3100 and 7100 give 3000 and
        // 4000.
        for (auto t : times) {
            out.push_back(t - start);
            start = t;
        }
        return out;
    }
};

// One frame at 60 per second, 16.67 ms rounded up. A call comes on the first frame at or after its
// due time, so it may be this late.
constexpr std::int64_t kFrameMs = 17;
}  // namespace

TEST_F(TimedActionTest, intervals_are_whole_seconds_drawn_with_half_weight_ends) {
    // randomIntegerWithinRange(3, 5): [0, .25) -> 3, [.25, .75) -> 4, [.75, 1) -> 5.
    randomValues({0.0, 0.24, 0.25, 0.74, 0.75, 0.99});
    std::vector<std::int64_t> calls;
    std::int64_t start = engine::Time::getTimer();
    TimedAction action(3, 5, [&] { calls.push_back(engine::Time::getTimer()); });
    // The half second absorbs that lateness over six calls and is too short for a seventh, which
    // needs at least 3 s.
    runSeconds(3 + 3 + 4 + 4 + 5 + 5 + 0.5);
    ASSERT_EQ(calls.size(), 6u);
    const std::int64_t expected[] = {3000, 3000, 4000, 4000, 5000, 5000};
    auto measured = gaps(start, calls);
    for (std::size_t i = 0; i < measured.size(); ++i) {
        EXPECT_GE(measured[i], expected[i]) << i;
        EXPECT_LE(measured[i], expected[i] + kFrameMs) << i;
    }
}

TEST_F(TimedActionTest, inactive_or_stopped_does_nothing_until_start) {
    randomValues({0.5});  // 3 to 5 gives 4 s
    int calls = 0;
    TimedAction action(
        3, 5, [&] { ++calls; }, false);
    EXPECT_FALSE(action.isRunning());
    runSeconds(10);
    EXPECT_EQ(calls, 0);

    action.start();
    action.start();  // a second start only reschedules
    runSeconds(3.9);
    EXPECT_EQ(calls, 0);
    runSeconds(0.2);
    EXPECT_EQ(calls, 1);

    action.stop();
    runSeconds(20);
    EXPECT_EQ(calls, 1);
    // The full 4 s wait begins again here.
    action.start();
    runSeconds(3.9);
    EXPECT_EQ(calls, 1);
    runSeconds(0.2);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimedActionTest, an_action_may_stop_its_own_timer) {
    randomValues({0.0});
    int calls = 0;
    // Declared before it is filled, so that the callback can reach the action through the captured
    // reference.
    std::unique_ptr<TimedAction> action;
    action = std::make_unique<TimedAction>(1, 1, [&] {
        ++calls;
        action->stop();
    });
    runSeconds(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(action->isRunning());
}
