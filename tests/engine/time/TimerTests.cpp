// Tests of Timer: ticks by game time, repeat count, stop/reset, catching up, safe destruction.
#include "engine/time/Timer.hpp"

#include <gtest/gtest.h>

#include "tests/engine/support/TickerTest.hpp"

#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Ticker.hpp"
#include "engine/time/TimerScheduler.hpp"

namespace engine {
namespace {

class TimerTest : public TickerTest {};

TEST_F(TimerTest, ticks_every_delay_and_completes_after_the_repeat_count) {
    Timer timer(100, 3);
    std::vector<std::string> log;
    timer.tick.add(&log, [&] { log.push_back("tick " + std::to_string(timer.currentCount())); });
    // running() is read inside the handler, so the log proves that the timer has already stopped
    // when complete fires, after the last tick.
    timer.complete.add(&log, [&] { log.push_back(std::string("complete running=") + (timer.running() ? "1" : "0")); });
    timer.start();
    runFrames(5);  // 83 ms
    EXPECT_TRUE(log.empty());
    // The sixth frame of 1/60 s lands on 100 ms, and a tick due at that moment belongs to this
    // frame.
    runFrames(1);  // 100 ms
    EXPECT_EQ(log, (std::vector<std::string>{"tick 1"}));
    runSeconds(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"tick 1", "tick 2", "tick 3", "complete running=0"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
}

// One timer setup, the game time to run it for, and the state expected afterwards. A repeatCount
// of 0 means no limit.
struct RepeatCase {
    double delayMs;
    int repeatCount;
    double seconds;
    int expectedCount;
    bool expectRunning;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RepeatCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.delayMs << " ms x" << c.repeatCount << " for " << c.seconds << " s";
}

class TimerRepeatTest : public TimerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(TimerRepeatTest, counts_the_ticks_that_game_time_allows) {
    const RepeatCase c = GetParam();
    Timer timer(c.delayMs, c.repeatCount);
    timer.start();
    runSeconds(c.seconds);
    EXPECT_EQ(timer.currentCount(), c.expectedCount);
    EXPECT_EQ(timer.running(), c.expectRunning);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerRepeatTest,
                         ::testing::Values(RepeatCase{1000, 0, 10.0, 10, true},  // forever
                                           RepeatCase{1000, 1, 10.0, 1, false},
                                           RepeatCase{10, 0, 1.0, 100, true},  // the sound tween's timer
                                           RepeatCase{10, 5, 1.0, 5, false}, RepeatCase{250, 0, 0.2, 0, true},
                                           RepeatCase{0, 0, 0.1, 100, true}));  // 0 ms counts as 1 ms

TEST_F(TimerTest, ticks_due_within_one_long_frame_fire_in_time_order) {
    Timer fast(10, 0);
    Timer slow(25, 0);
    std::string order;
    fast.tick.add(&order, [&] { order += "f"; });
    slow.tick.add(&order, [&] { order += "s"; });
    fast.start();
    slow.start();
    // A single update covers all 50 ms, so the two timers must be merged by due time. Catching up
    // one timer after the other would give "fffffss".
    ticker.update(0.05);
    // fast at 10 20 30 40 50, slow at 25 50 (fast was started first)
    EXPECT_EQ(order, "ffsfffs");
}

TEST_F(TimerTest, stop_keeps_the_count_and_start_counts_a_full_delay_again) {
    Timer timer(100, 0);
    timer.start();
    runFrames(9);  // 150 ms: one tick
    // The 50 ms already waited towards the second tick are dropped here. If they were kept, the
    // restarted timer would tick at 1200 ms and the check at 1233 ms would see 2.
    timer.stop();
    EXPECT_EQ(timer.currentCount(), 1);
    EXPECT_FALSE(timer.running());
    runSeconds(1.0);
    EXPECT_EQ(timer.currentCount(), 1);
    timer.start();  // at 1150 ms: next tick due at 1250 ms
    runFrames(5);   // 1233 ms
    EXPECT_EQ(timer.currentCount(), 1);
    runFrames(1);  // 1250 ms
    EXPECT_EQ(timer.currentCount(), 2);
}

TEST_F(TimerTest, reset_stops_and_clears_the_count) {
    Timer timer(100, 2);
    timer.start();
    runSeconds(0.5);
    EXPECT_EQ(timer.currentCount(), 2);
    // Clearing the count gives the timer its full two repeats again: after 0.1 s it has made one
    // of them and is still running.
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    timer.start();
    runSeconds(0.1);
    EXPECT_EQ(timer.currentCount(), 1);
    EXPECT_TRUE(timer.running());
}

TEST_F(TimerTest, a_repeat_count_at_or_below_the_count_stops_without_completing) {
    Timer timer(100, 0);
    int completes = 0;
    timer.complete.add(&completes, [&] { ++completes; });
    timer.start();
    // Ticks at 100, 200 and 300 ms bring the count to 3, so the new limit of 2 is already passed.
    // The timer stops, but complete is kept for a limit reached by ticking.
    runSeconds(0.35);
    timer.setRepeatCount(2);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(completes, 0);
}

TEST_F(TimerTest, a_timer_started_during_an_update_first_ticks_on_a_later_update) {
    Timer first(10, 1);
    Timer second(1, 0);
    // The handler runs for a tick due at 10 ms, yet second counts from the time of the update,
    // 1000 ms. Counted from 10 ms it would owe 990 ticks at once. The next update, at 1002 ms,
    // covers its ticks at 1001 and 1002.
    first.tick.add(&first, [&] { second.start(); });
    first.start();
    ticker.update(1.0);  // first fires; second starts at 1000 ms
    EXPECT_EQ(second.currentCount(), 0);
    ticker.update(1.002);
    EXPECT_EQ(second.currentCount(), 2);
}

TEST_F(TimerTest, destroying_a_running_timer_is_safe_also_from_its_own_tick) {
    auto dropped = std::make_unique<Timer>(10, 0);
    dropped->start();
    dropped.reset();
    auto self = std::make_unique<Timer>(10, 0);
    int ticks = 0;
    self->tick.add(&ticks, [&] {
        ++ticks;
        // This destroys the timer, and with it the signal that holds the running handler, so
        // nothing of the timer may be touched after the handler returns. Three frames last 50 ms,
        // room for five ticks, but only the first may come.
        self.reset();
    });
    self->start();
    runFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(ticker.timers().runningCount(), 0u);
}

TEST_F(TimerTest, a_timer_outliving_its_ticker_is_stopped) {
    // Declared outside the block so that it outlives the ticker it was started on. Once that
    // ticker is gone, the timer must report itself stopped, and its own destructor must not reach
    // for the dead scheduler.
    Timer timer(10, 0);
    {
        Ticker other;
        Ticker::setCurrent(&other);
        timer.start();
        EXPECT_TRUE(timer.running());
    }
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, bad_delays_and_counts_are_refused_with_a_message) {
    // Only values below zero and non-finite ones are refused here. Zero is valid for both: a delay
    // of 0 counts as 1 ms and a repeat count of 0 means forever.
    EXPECT_THROW(Timer(-1, 0), std::invalid_argument);
    EXPECT_THROW(Timer(10, -2), std::invalid_argument);
    Timer timer(10, 0);
    EXPECT_THROW(timer.setDelay(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

}  // namespace
}  // namespace engine
