// A delayed call held by its owner: it runs at its time while held, and goes with its handle.
#include "engine/tween/DelayedCall.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Ticker.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenEngine.hpp"
#include "tests/engine/support/TickerTest.hpp"

namespace engine {
namespace {

class DelayedCallTest : public TickerTest {};

TEST_F(DelayedCallTest, a_held_call_runs_once_at_its_time) {
    int calls = 0;
    // The checks at 0.4 s and 0.6 s stand on either side of the due time, and the extra second at
    // the end shows that the call does not repeat.
    DelayedCall call(0.5, [&] { ++calls; });
    EXPECT_TRUE(call.pending());
    runSeconds(0.4);
    EXPECT_EQ(calls, 0);
    runSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.pending());
    runSeconds(1.0);
    EXPECT_EQ(calls, 1);
}

// Each way an owner lets go of its call: the call never runs, and other calls keep their time.
TEST_F(DelayedCallTest, a_call_is_dropped_when_its_owner_lets_go_of_it) {
    // The lambdas below capture nothing, so they convert to a plain function pointer. The optional
    // lets a case destroy the handle itself: held.reset() ends the handle, while held->reset()
    // empties a handle that lives on.
    struct Drop {
        const char* how;
        void (*letGo)(std::optional<DelayedCall>& held);
    };
    const Drop drops[] = {
        {"the handle goes", [](std::optional<DelayedCall>& held) { held.reset(); }},
        {"reset()", [](std::optional<DelayedCall>& held) { held->reset(); }},
        {"another call assigned", [](std::optional<DelayedCall>& held) { *held = DelayedCall(5.0, [] {}); }},
        {"moved into a handle that goes",
         [](std::optional<DelayedCall>& held) { DelayedCall gone = std::move(*held); }},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(drop.how);
        std::vector<std::string> ran;
        std::optional<DelayedCall> held;
        // Both calls are still waiting when the handle lets go at 0.1 s: this one is due at 0.2 s,
        // the free one at 0.3 s. In the case that assigns another call, the 5 s one goes with held
        // at the end of the round and cannot reach the next.
        held.emplace(0.2, [&] { ran.push_back("dropped"); });
        Tween::delayedCall(0.3, [&] { ran.push_back("other"); });
        runSeconds(0.1);
        drop.letGo(held);
        runSeconds(0.5);
        EXPECT_EQ(ran, std::vector<std::string>{"other"});
    }
}

TEST_F(DelayedCallTest, an_owner_destroyed_by_its_own_call_is_safe) {
    struct Owner {
        DelayedCall call;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    // Zero seconds still means the next frame, so the assignment is finished before the callback
    // runs. The callback then destroys the handle of the very call being run, and what it captures
    // are locals of the test, which outlive it.
    owner->call = DelayedCall(0.0, [&] {
        ++calls;
        owner.reset();
    });
    runFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owner, nullptr);
}

TEST_F(DelayedCallTest, a_handle_that_outlives_its_ticker_touches_no_other_ticker) {
    std::optional<DelayedCall> stale;
    {
        // Has to be destroyed before the handle is used again, so that the handle is left with an
        // id but no engine behind it.
        Ticker gone;
        Ticker::setCurrent(&gone);
        stale.emplace(0.1, [] {});
        EXPECT_TRUE(stale->pending());
    }
    Ticker::setCurrent(&ticker);
    int calls = 0;
    // The ids of two engines count alike: this one has the id the stale handle holds.
    Tween::delayedCall(0.1, [&] { ++calls; });
    // The answer must not come from the id alone, because a call with the same id is waiting in
    // the current engine. For the same reason the reset below must not remove that call, which the
    // final count proves.
    EXPECT_FALSE(stale->pending());
    stale.reset();
    runSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, delayed_calls_drop_every_waiting_call_together_and_forget_spent_ones) {
    std::vector<std::string> ran;
    // Held by pointer so that the test can destroy the whole group while a call waits:
    // later->reset() drops the calls and keeps the group usable, later.reset() destroys the group.
    auto later = std::make_unique<DelayedCalls>();
    *later += DelayedCall(0.1, [&] { ran.push_back("first"); });
    *later += DelayedCall(0.1, [&] { ran.push_back("second"); });
    EXPECT_TRUE(later->pending());
    runSeconds(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(later->pending());

    *later += DelayedCall(0.5, [&] { ran.push_back("reset"); });
    // Spent calls are cleared out when a new one is added, so the size is 1 here and not 3.
    EXPECT_EQ(later->size(), 1u) << "the spent calls left as this one joined";
    later->reset();
    *later += DelayedCall(0.5, [&] { ran.push_back("owner gone"); });
    later.reset();
    runSeconds(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace engine
