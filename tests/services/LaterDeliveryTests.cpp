// Tests of LaterDelivery on a test-owned Ticker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Ticker.hpp"
#include "services/LaterDelivery.hpp"

using services::LaterDelivery;

namespace {
// Checks when queued callbacks run, using a ticker that moves when a test calls nextFrame() or
// frames(). note() makes a callback that adds its name and the frame it ran on to heard, so one
// comparison covers order and timing together. Each LaterDelivery is local to its test and goes
// before the fixture's ticker.
class LaterDeliveryTest : public ::testing::Test {
protected:
    engine::Ticker ticker;
    int frame = 0;
    std::vector<std::string> heard;

    void nextFrame() { ticker.update(++frame / 60.0); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) nextFrame();
    }
    // The frame is read when the callback runs, not when it is queued, so "three@3" means
    // delivered on frame 3.
    auto note(std::string what) {
        return [this, what] { heard.push_back(what + "@" + std::to_string(frame)); };
    }
};
}  // namespace

TEST_F(LaterDeliveryTest, results_come_on_a_later_frame_never_inside_the_call) {
    LaterDelivery later(ticker);
    later.nextFrame(note("next"));
    later.afterFrames(3, note("three"));
    later.afterFrames(0, note("zero"));
    EXPECT_TRUE(heard.empty());
    frames(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"next@1", "zero@1", "three@3"}));
    EXPECT_EQ(later.pending(), 0);
}

TEST_F(LaterDeliveryTest, seconds_are_game_time) {
    frames(2);
    LaterDelivery later(ticker);
    // Counted from frame 2: 0.1 s is 6 frames, giving frame 8, and 1 s is 60, giving frame 62.
    // Zero seconds still waits for frame 3.
    later.afterSeconds(0.1, note("tenth"));
    later.afterSeconds(0.0, note("now"));
    later.afterSeconds(1.0, note("second"));
    frames(70);
    EXPECT_EQ(heard, (std::vector<std::string>{"now@3", "tenth@8", "second@62"}));
}

TEST_F(LaterDeliveryTest, a_delivery_asked_for_during_a_delivery_waits_for_the_next_frame) {
    LaterDelivery later(ticker);
    later.nextFrame([&] {
        heard.push_back("first@" + std::to_string(frame));
        later.nextFrame(note("chained"));
    });
    frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"first@1", "chained@2"}));
}

TEST_F(LaterDeliveryTest, destroying_the_owner_drops_waiting_deliveries) {
    auto later = std::make_unique<LaterDelivery>(ticker);
    later->afterFrames(2, note("dropped"));
    frames(1);
    later.reset();
    frames(3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(LaterDeliveryTest, a_delivery_may_destroy_its_owner_or_cancel_the_rest) {
    auto later = std::make_unique<LaterDelivery>(ticker);
    // Captures the pointer by reference, as the callback destroys the very object that is running
    // it. The second callback was due on the same frame and must not follow.
    later->nextFrame([&] { later.reset(); });
    later->nextFrame(note("after destroy"));
    frames(2);
    EXPECT_TRUE(heard.empty());

    LaterDelivery other(ticker);
    other.nextFrame([&] { other.cancelAll(); });
    other.nextFrame(note("cancelled"));
    other.afterFrames(2, note("cancelled too"));
    frames(3);
    EXPECT_TRUE(heard.empty());
}
