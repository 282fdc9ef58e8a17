// Frame-sliced work: one step every second frame, repeating steps until they return false.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Ticker.hpp"
#include "src/com/components/threads/GreenThread.hpp"

using brellmoor::GreenThread;

namespace {
// Runs GreenThread on a ticker that the tests advance by hand, 1/60 s per frame. The fixture makes
// its own ticker the current one before a thread is created, and tasks and callbacks write into a
// shared journal, mostly with the frame number, so that order and timing are compared together.
class GreenThreadTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Ticker::setCurrent(&ticker); }
    // The ticker dies with the fixture, so the global pointer to it must be cleared first.
    void TearDown() override { engine::Ticker::setCurrent(nullptr); }
    void frame() {
        // Raised before the update, so work done in the first update reads frame 1.
        ++frameNo;
        ticker.update(frameNo / 60.0);
    }
    engine::Ticker ticker;
    int frameNo = 0;
    std::vector<std::string> journal;
};
}  // namespace

TEST_F(GreenThreadTest, one_task_runs_on_the_second_frame_and_calls_back_in_the_same_frame) {
    GreenThread thread;
    thread.addMethod([&] { journal.push_back("task@" + std::to_string(frameNo)); }, "task");
    thread.addCallback([&] { journal.push_back("done@" + std::to_string(frameNo)); });
    thread.start();
    // Runs well past the expected end, so a repeated task or callback would show in the journal.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"task@2", "done@2"}));
    EXPECT_FALSE(thread.isRunning());
}

TEST_F(GreenThreadTest, a_repeating_task_runs_until_it_returns_false) {
    GreenThread thread;
    int calls = 0;
    thread.addMethod([&] { journal.push_back("first@" + std::to_string(frameNo)); }, "first");
    // True for calls 1 and 2, false for call 3. After the first task on frame 2 the calls fall on
    // frames 4, 6 and 8, and the callback follows on frame 8.
    thread.addRecursiveMethod([&] { return ++calls < 3; }, "repeat");
    thread.addCallback([&] { journal.push_back("done@" + std::to_string(frameNo)); });
    thread.start();
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@2", "done@8"}));
}

TEST_F(GreenThreadTest, a_repeating_task_that_is_done_at_once_runs_once) {
    GreenThread thread;
    int calls = 0;
    thread.addRecursiveMethod(
        [&] {
            ++calls;
            return false;
        },
        "once");
    thread.start();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(GreenThreadTest, an_empty_queue_ends_on_the_second_frame) {
    GreenThread thread;
    thread.addCallback([&] { journal.push_back("done@" + std::to_string(frameNo)); });
    thread.start();
    // Even with nothing queued, start does not finish the thread at once.
    EXPECT_TRUE(thread.isRunning());
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"done@2"}));
    EXPECT_FALSE(thread.isRunning());
}

TEST_F(GreenThreadTest, a_later_callback_replaces_the_first) {
    GreenThread thread;
    thread.addMethod([] {}, "task");
    thread.addCallback([&] { journal.push_back("first"); });
    thread.addCallback([&] { journal.push_back("second"); });
    // Callbacks are not counted as methods.
    EXPECT_EQ(thread.totalMethods(), 1);
    thread.start();
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
}
