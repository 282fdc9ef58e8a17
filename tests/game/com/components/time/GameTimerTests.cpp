// Typing time per key: a table of start and stop scripts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/time/Time.hpp"
#include "src/com/components/time/GameTimer.hpp"

using brellmoor::GameTimer;

namespace {
// Replays short scripts of starts, stops and waits against GameTimer on a virtual clock and
// compares the milliseconds summed for each key. The clock runs on through the whole table, so the
// cases rely on differences between times, not on absolute ones.
class GameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Singletons::destroyAll();
        engine::Time::setClock(&clock);
    }
    void TearDown() override {
        engine::Singletons::destroyAll();
        // The clock is a member of the fixture, so Time must let go of it before it is destroyed.
        engine::Time::setClock(nullptr);
    }
    engine::VirtualClock clock;
};

// One step of a script: start or stop a key, or let milliseconds pass (binary fractions of a
// second, so the clock reads them exactly).
struct Step {
    char op;  // 'i' initTimer, 's' stopTimer, 'w' wait
    std::string key;
    int ms = 0;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    std::map<std::string, long long> totals;
};
}  // namespace

TEST_F(GameTimerTest, sums_typing_time_per_key) {
    // Time is added at a stop. In the second case 1500 + 500 gives 2000, and the 9000 ms between a
    // stop and the next start count nowhere. A key started twice counts from the later start, so
    // 4000 ms are dropped and 250 remain.
    const Case cases[] = {
        {"one attempt", {{'i', "c1_1"}, {'w', "", 1500}, {'s', "c1_1"}}, {{"c1_1", 1500}}},
        {"attempts add up",
         {{'i', "c1_1"}, {'w', "", 1500}, {'s', "c1_1"}, {'w', "", 9000}, {'i', "c1_1"}, {'w', "", 500}, {'s', "c1_1"}},
         {{"c1_1", 2000}}},
        {"a second start counts from there",
         {{'i', "A"}, {'w', "", 250}, {'i', "B"}, {'w', "", 750}, {'s', "B"}},
         {{"A", 0}, {"B", 750}}},
        {"a start without a stop is replaced",
         {{'i', "A"}, {'w', "", 4000}, {'i', "A"}, {'w', "", 250}, {'s', "A"}},
         {{"A", 250}}},
        {"never started keys read 0", {{'w', "", 750}, {'s', "ghost"}}, {{"ghost", 0}, {"other", 0}}},
        {"stopping a key never started adds nothing to it",
         {{'i', "A"}, {'w', "", 625}, {'s', "B"}, {'s', "A"}},
         {{"A", 625}, {"B", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys such as A and c1_1 recur in several cases, so each case needs a timer without
        // earlier totals.
        engine::Singletons::destroyAll();
        auto& timer = GameTimer::getInstance();
        for (const auto& step : c.steps) {
            if (step.op == 'i') timer.initTimer(step.key);
            if (step.op == 's') timer.stopTimer(step.key);
            if (step.op == 'w') clock.advance(step.ms / 1000.0);
        }
        for (const auto& [key, total] : c.totals) EXPECT_EQ(timer.getTime(key), total) << key;
    }
}
