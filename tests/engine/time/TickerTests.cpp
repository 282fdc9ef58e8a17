// Tests of Ticker: the order of work in a frame and a clean slate per ticker.
#include "engine/time/Ticker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Timer.hpp"
#include "engine/time/TimerScheduler.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace engine {
namespace {

class TickerTest : public ::testing::Test {
protected:
    // Timer and Tween are given no ticker in these tests and find it through the current one, so
    // it has to be set before a test body starts. TearDown clears it while the member is still
    // alive.
    void SetUp() override { Ticker::setCurrent(&ticker); }
    void TearDown() override { Ticker::setCurrent(nullptr); }
    Ticker ticker;
};

TEST_F(TickerTest, a_frame_runs_queued_calls_then_hooks_then_timers_then_tweens) {
    // The four pieces of work are registered in another order than they are expected to run, so
    // the log shows the order of the phases, not of registration. The timer's 10 ms fit once into
    // the frame of 16.7 ms.
    std::vector<std::string> log;
    Timer timer(10, 1);
    timer.tick.add(&log, [&] { log.push_back("timer"); });
    timer.start();
    Tween::delayedCall(0.0, [&] { log.push_back("delayed call"); });
    ticker.addFrameHook([&] { log.push_back("hook"); });
    ticker.callNextFrame([&] { log.push_back("next frame"); });
    ticker.update(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "hook", "timer", "delayed call"}));
}

TEST_F(TickerTest, calls_queued_during_a_frame_wait_for_the_next) {
    int runs = 0;
    // The inner call is queued while the queue is being run. If it joined the same pass, runs
    // would already be 2 after the first update.
    ticker.callNextFrame([&] {
        ++runs;
        ticker.callNextFrame([&] { ++runs; });
    });
    ticker.update(0.1);
    EXPECT_EQ(runs, 1);
    // update() takes the absolute time, not the step: this frame lasts 0.1 s.
    ticker.update(0.2);
    EXPECT_EQ(runs, 2);
}

TEST_F(TickerTest, a_hook_removed_during_a_frame_does_not_run_later_in_it) {
    int second = 0;
    int secondId = 0;
    // The hook reads secondId when it runs, by which time the next line has filled it in.
    ticker.addFrameHook([&] { ticker.removeFrameHook(secondId); });
    secondId = ticker.addFrameHook([&] { ++second; });
    ticker.update(0.1);
    EXPECT_EQ(second, 0);
}

TEST_F(TickerTest, each_ticker_has_its_own_tweens_and_timers) {
    Tween::delayedCall(0.0, [] {});
    Timer timer(10, 0);
    timer.start();
    {
        Ticker fresh;
        Ticker::setCurrent(&fresh);
        EXPECT_EQ(fresh.tweens().activeCount(), 0u);
        EXPECT_EQ(fresh.timers().runningCount(), 0u);
    }
    // The inner ticker was current when it went, so the fixture's own has to be set again. Its one
    // tween and one timer must have stayed with it.
    Ticker::setCurrent(&ticker);
    EXPECT_EQ(ticker.tweens().activeCount(), 1u);
    EXPECT_EQ(ticker.timers().runningCount(), 1u);
}

TEST_F(TickerTest, a_destroyed_ticker_stops_being_current) {
    Ticker* fresh = new Ticker;
    Ticker::setCurrent(fresh);
    delete fresh;
    EXPECT_NE(&Ticker::current(), fresh);
}

TEST_F(TickerTest, an_update_from_inside_an_update_is_refused) {
    int frames = 0;
    ticker.addFrameHook([&] {
        ++frames;
        // If this were accepted, the hook would call itself without end and the clock would jump
        // to 5.0. The refused call must leave the frame count at 1 and the time at 0.1.
        ticker.update(5.0);
    });
    ticker.update(0.1);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(ticker.frame(), 1u);
    EXPECT_DOUBLE_EQ(ticker.now(), 0.1);
}

}  // namespace
}  // namespace engine
