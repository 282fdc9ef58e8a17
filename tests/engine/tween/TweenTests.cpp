// Tests of Tween: moving properties and record fields, take-over, killing, zero length,
// delayed calls, auto-alpha and callbacks that change tweens.
#include "engine/tween/Tween.hpp"

#include <gtest/gtest.h>

#include "tests/engine/support/TickerTest.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Ticker.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace engine {
namespace {

// A display-object stand-in with the properties the display tree offers.
class Target : public Tweenable {
public:
    // The name test a tween relies on: "rotation" is missing from the map, and the bad-input test
    // needs it to be refused.
    bool hasTweenProperty(std::string_view name) const override { return values.count(std::string(name)) > 0; }
    double getTweenProperty(std::string_view name) const override { return values.at(std::string(name)); }
    void setTweenProperty(std::string_view name, double value) override {
        values[std::string(name)] = value;
        ++writes;
    }
    double operator[](const std::string& name) const { return values.at(name); }

    // Every property is a number here, so visible is 1.0 for shown and 0.0 for hidden.
    std::map<std::string, double> values{{"x", 0.0}, {"y", 0.0}, {"scaleX", 1.0}, {"alpha", 1.0}, {"visible", 1.0}};
    int writes = 0;
};

// The tweenable part is not at the start of the object.
struct Padding {
    double unused[3] = {};
};
class OffsetTarget : public Padding, public Target {};

// A plain record with no Tweenable base. Its fields are tweened through their addresses, and it
// mixes double and int because the two are written differently.
struct MaskBox {
    double x = 0.0;
    double w = 0.0;
    int y = 0;
    int h = 0;
};

class TweenTest : public TickerTest {
protected:
    Target target;
};

TEST_F(TweenTest, moves_several_properties_to_their_end_values_over_the_duration) {
    // Half way a linear tween has covered half of each distance, giving 50 and -25. The end is
    // compared exactly, so the last step must write the end values themselves and not a sum of
    // rounded steps.
    Tween::to(target, 1.0, {{"x", 100.0}, {"y", -50.0}}, {.ease = Ease::linear});
    runSeconds(0.5);
    EXPECT_NEAR(target["x"], 50.0, 1e-6);
    EXPECT_NEAR(target["y"], -25.0, 1e-6);
    runSeconds(0.5);
    EXPECT_EQ(target["x"], 100.0);
    EXPECT_EQ(target["y"], -50.0);
    EXPECT_FALSE(Tween::isTweening(&target));
}

TEST_F(TweenTest, the_easing_shapes_the_path_and_the_end_is_exact) {
    Tween::to(target, 1.0, {{"x", 100.0}}, {.ease = Ease::strongOut});
    // strongOut is at 0.96875 at half time, hence 96.875. The next run goes 0.1 s past the end and
    // must still stop at exactly 100.
    runSeconds(0.5);
    EXPECT_NEAR(target["x"], 96.875, 1e-6);
    runSeconds(0.6);
    EXPECT_EQ(target["x"], 100.0);
}

TEST_F(TweenTest, on_update_follows_every_step_and_on_complete_comes_once_at_the_end) {
    std::vector<std::string> log;
    // 0.05 s are three frames of 1/60 s, so there are three updates, and the completion follows
    // the last of them in the same frame. The logged value shows that x already had its end value
    // by then. Frames four and five add nothing.
    Tween::to(target, 0.05, {{"x", 3.0}},
              {.onComplete = [&] { log.push_back("complete " + std::to_string(target["x"])); },
               .onUpdate = [&] { log.push_back("update"); }});
    runFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "update", "complete 3.000000"}));
}

TEST_F(TweenTest, start_values_are_read_when_the_tween_starts_after_its_delay) {
    Tween::to(target, 1.0, {{"x", 100.0}}, {.ease = Ease::linear, .delay = 0.5});
    runSeconds(0.25);
    EXPECT_EQ(target["x"], 0.0);
    // Changed while the tween still waits. It starts at 0.5 s from 60 and is half way at 1.0 s: 60
    // + 40 / 2 = 80. Reading the start when the tween was made would give 50.
    target.values["x"] = 60.0;
    runSeconds(0.75);  // half way
    EXPECT_NEAR(target["x"], 80.0, 1e-6);
}

TEST_F(TweenTest, from_sets_the_given_values_at_once_and_moves_back_to_the_current_ones) {
    target.values["x"] = 10.0;
    // The current 10 is kept as the end and x is set to 90 before any frame runs, so the target
    // does not show its old value for a frame. Half way is (90 + 10) / 2 = 50.
    Tween::from(target, 1.0, {{"x", 90.0}}, {.ease = Ease::linear});
    EXPECT_EQ(target["x"], 90.0);
    runSeconds(0.5);
    EXPECT_NEAR(target["x"], 50.0, 1e-6);
    runSeconds(0.5);
    EXPECT_EQ(target["x"], 10.0);
}

TEST_F(TweenTest, record_fields_move_and_whole_number_fields_drop_the_fraction_toward_zero) {
    MaskBox box{.x = 0.0, .w = 10.0, .y = 0, .h = 0};
    // Rounding goes toward zero, so -2.5 becomes -2 where rounding down would give -3. Each step
    // has to be worked out from the start value: adding a frame's share of 5/60 to the int itself
    // would leave it at 0 for good.
    Tween::to(&box, 1.0, {{&box.x, 30.0}, {&box.y, 5}, {&box.h, -5}}, {.ease = Ease::linear});
    runSeconds(0.5);
    EXPECT_NEAR(box.x, 15.0, 1e-6);
    EXPECT_EQ(box.y, 2);   // 2.5
    EXPECT_EQ(box.h, -2);  // -2.5
    EXPECT_EQ(box.w, 10.0);
    runSeconds(0.5);
    EXPECT_EQ(box.x, 30.0);
    EXPECT_EQ(box.y, 5);
    EXPECT_EQ(box.h, -5);
}

TEST_F(TweenTest, a_new_tween_takes_over_only_the_properties_it_moves) {
    bool zoomDone = false;
    bool slideDone = false;
    Tween::to(target, 1.0, {{"x", 100.0}, {"scaleX", 5.0}},
              {.ease = Ease::linear, .onComplete = [&] { zoomDone = true; }});
    runSeconds(0.5);
    // Takes x from the zoom at 0.5 s and leaves it scaleX, which goes from 1 to 5 and so stands at
    // 1 + 4 * 0.75 = 4 when the slide ends. The zoom still completes with one property left and
    // must not write its old x target of 100.
    Tween::to(target, 0.25, {{"x", -10.0}}, {.ease = Ease::linear, .onComplete = [&] { slideDone = true; }});
    runSeconds(0.25);
    EXPECT_TRUE(slideDone);
    EXPECT_EQ(target["x"], -10.0);
    EXPECT_NEAR(target["scaleX"], 4.0, 1e-6);  // the zoom still runs
    runSeconds(0.25);
    EXPECT_TRUE(zoomDone);
    EXPECT_EQ(target["x"], -10.0);  // no longer the zoom's
    EXPECT_EQ(target["scaleX"], 5.0);
}

TEST_F(TweenTest, a_tween_left_with_nothing_to_move_ends_without_completing) {
    bool firstDone = false;
    auto first = Tween::to(target, 1.0, {{"x", 100.0}}, {.onComplete = [&] { firstDone = true; }});
    runSeconds(0.2);
    Tween::to(target, 1.0, {{"x", 5.0}});
    // Without overwrite a tween takes properties over when it starts, not when it is made, so one
    // frame has to pass before the first tween is seen to end.
    runFrames(1);
    EXPECT_FALSE(Tween::isActive(first));
    runSeconds(2.0);
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(target["x"], 5.0);
}

TEST_F(TweenTest, auto_alpha_and_alpha_are_one_property_for_take_over) {
    Tween::to(target, 1.0, {{"alpha", 0.5}});
    runFrames(1);
    // If the two names were kept apart, the longer alpha tween would still be running after this
    // fade and would leave alpha at 0.5.
    Tween::to(target, 0.5, {{"autoAlpha", 0.0}});
    runSeconds(1.0);
    EXPECT_EQ(target["alpha"], 0.0);
    EXPECT_EQ(target["visible"], 0.0);
}

TEST_F(TweenTest, record_tweens_take_over_by_field) {
    MaskBox box;
    Tween::to(&box, 1.0, {{&box.x, 100.0}, {&box.w, 50.0}}, {.ease = Ease::linear});
    runSeconds(0.5);
    // Both tweens share the record, so the field's address decides what is taken over: w runs on
    // to 50 while x turns back to 0.
    Tween::to(&box, 0.5, {{&box.x, 0.0}}, {.ease = Ease::linear});
    runSeconds(0.5);
    EXPECT_EQ(box.x, 0.0);
    EXPECT_EQ(box.w, 50.0);
}

TEST_F(TweenTest, kill_tweens_of_stops_them_without_completions) {
    int completes = 0;
    Tween::to(target, 1.0, {{"x", 100.0}}, {.onComplete = [&] { ++completes; }});
    Tween::to(target, 1.0, {{"y", 100.0}}, {.onComplete = [&] { ++completes; }});
    Target other;
    Tween::to(other, 0.5, {{"x", 100.0}}, {.onComplete = [&] { ++completes; }});
    runSeconds(0.25);
    // Killing leaves a property where it was; it neither jumps to the end nor goes back. The value
    // is noted here so that the check a second later can compare exactly.
    const double xWhenKilled = target["x"];
    Tween::killTweensOf(&target);
    EXPECT_FALSE(Tween::isTweening(&target));
    runSeconds(1.0);
    EXPECT_EQ(target["x"], xWhenKilled);
    EXPECT_EQ(completes, 1);  // only the other target's
    EXPECT_EQ(other["x"], 100.0);
}

TEST_F(TweenTest, kill_tweens_of_a_pointer_to_a_derived_object_finds_its_tweens) {
    OffsetTarget offset;
    // The tween is made from the object and later looked up through a pointer of the derived type,
    // so both ways have to arrive at the same key.
    Tween::to(offset, 1.0, {{"x", 100.0}});
    EXPECT_TRUE(Tween::isTweening(&offset));
    Tween::killTweensOf(&offset);
    EXPECT_FALSE(Tween::isTweening(&offset));
}

TEST_F(TweenTest, tweens_of_a_destroyed_target_are_removed_when_its_owner_kills_them) {
    auto doomed = std::make_unique<Target>();
    Tween::to(*doomed, 1.0, {{"x", 100.0}});
    runFrames(2);
    // The tween does not keep its target alive, so this must come before the target is freed.
    Tween::killTweensOf(doomed.get());
    doomed.reset();
    runSeconds(1.0);  // would touch freed memory if the tween were still there
    EXPECT_EQ(ticker.tweens().activeCount(), 0u);
}

// A target that ends its own tweens when it goes, as display objects do.
class SelfKillingTarget : public Target {
public:
    // May run while the engine is in the middle of removing another tween, which makes this call
    // re-enter it.
    ~SelfKillingTarget() override { Tween::killTweensOf(this); }
};

// Clearing away ended tweens frees what their callbacks held; a target freed then may end its
// own tweens while the list is being cleared.
TEST_F(TweenTest, a_target_freed_with_an_ended_tween_may_kill_its_own_tweens) {
    // std::function is needed here because two of the lambdas capture the fixture.
    struct Case {
        const char* what;
        std::function<void(TweenHandle)> end;
    };
    const std::vector<Case> cases = {
        {"killed by handle between frames", [](TweenHandle h) { Tween::kill(h); }},
        {"killed by its key between frames", [this](TweenHandle) { Tween::killTweensOf(&target); }},
        {"completed during a frame", [this](TweenHandle) { runSeconds(0.5); }},
    };
    for (const Case& c : cases) {
        auto held = std::make_shared<SelfKillingTarget>();
        int heldCompletes = 0;
        // Lasts 5 s, longer than any of the ways of ending the holder, so it is still active when
        // its target is freed. Only the target's destructor can end it.
        Tween::to(*held, 5.0, {{"x", 100.0}}, {.onComplete = [&] { ++heldCompletes; }});
        // The callback holds a copy of the shared pointer. Once the test drops its own, removing
        // this tween frees the callback, that frees the target, and the target's destructor kills
        // its own tween while the engine is still clearing up.
        TweenHandle holder = Tween::to(target, 0.25, {{"y", 1.0}}, {.onComplete = [held] {}});
        held.reset();  // the holder's callback owns it now
        runFrames(1);
        c.end(holder);
        runSeconds(6.0);  // would write into the freed target if its tween were still there
        EXPECT_EQ(heldCompletes, 0) << c.what;
        EXPECT_EQ(ticker.tweens().activeCount(), 0u) << c.what;
    }
}

TEST_F(TweenTest, kill_tweens_of_is_safe_inside_callbacks) {
    Target other;
    int otherCompletes = 0;
    int updates = 0;
    // The callback ends the tween it belongs to and one that may be stepped later in the same
    // frame. Neither may be removed in a way that breaks the running pass or the running callback.
    Tween::to(target, 1.0, {{"x", 1.0}}, {.onUpdate = [&] {
                  ++updates;
                  Tween::killTweensOf(&target);
                  Tween::killTweensOf(&other);
              }});
    Tween::to(other, 0.1, {{"x", 1.0}}, {.onComplete = [&] { ++otherCompletes; }});
    runSeconds(1.0);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(otherCompletes, 0);
    EXPECT_EQ(ticker.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, a_completion_may_start_new_tweens_of_its_target) {
    std::vector<double> ends;
    // The new tween joins the list while the engine is stepping it. It starts from the 10 just
    // reached and ends at about 0.5 s, well inside the second that is run. The logged values show
    // that each completion sees its end value already written.
    Tween::to(target, 0.25, {{"x", 10.0}}, {.onComplete = [&] {
                  ends.push_back(target["x"]);
                  Tween::to(target, 0.25, {{"x", 20.0}}, {.onComplete = [&] { ends.push_back(target["x"]); }});
              }});
    runSeconds(1.0);
    EXPECT_EQ(ends, (std::vector<double>{10.0, 20.0}));
}

TEST_F(TweenTest, a_zero_length_tween_applies_its_end_values_inside_the_call) {
    std::vector<std::string> log;
    MaskBox box{.x = 1.0, .w = 2.0, .y = 3, .h = 4};
    // No frame is run before the checks, so values and callbacks must all be done when to()
    // returns, in the same order as at the end of a normal tween. The int field cuts 40.9 to 40.
    Tween::to(&box, 0.0, {{&box.x, 10.0}, {&box.h, 40.9}},
              {.onComplete = [&] { log.push_back("complete"); }, .onUpdate = [&] { log.push_back("update"); }});
    EXPECT_EQ(box.x, 10.0);
    EXPECT_EQ(box.h, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "complete"}));
    Tween::to(target, 0.0, {{"autoAlpha", 0.0}});
    EXPECT_EQ(target["alpha"], 0.0);
    EXPECT_EQ(target["visible"], 0.0);
    // A zero-length tween must not stay in the list, or its callbacks would run again on the next
    // frame.
    EXPECT_EQ(ticker.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, a_zero_length_tween_leaves_a_tween_that_has_not_started_yet_alone) {
    // The later tween is made first but starts from where the jump put the box.
    MaskBox box;
    Tween::to(&box, 0.5, {{&box.x, 100.0}}, {.ease = Ease::linear});
    // Without overwrite the jump takes nothing from the waiting tween. That one reads its start on
    // the first frame, after the jump, so half way it is at 50 + 50 / 2 = 75.
    Tween::to(&box, 0.0, {{&box.x, 50.0}});
    runSeconds(0.25);
    EXPECT_NEAR(box.x, 75.0, 1e-6);
    runSeconds(0.25);
    EXPECT_EQ(box.x, 100.0);
}

TEST_F(TweenTest, a_delayed_call_of_zero_seconds_runs_on_the_next_frame_never_inline) {
    int calls = 0;
    Tween::delayedCall(0.0, [&] { ++calls; });
    // Checked before any frame: callers may rely on the callback not running inside delayedCall(),
    // even for zero seconds.
    EXPECT_EQ(calls, 0);
    runFrames(1);
    EXPECT_EQ(calls, 1);
    runFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, a_delayed_call_made_during_a_frame_runs_on_a_later_frame) {
    std::vector<std::uint64_t> frameOfCall;
    // Hooks run before tweens in a frame, so a call made here could still be reached in the same
    // pass and has to be held back until frame 2.
    ticker.addFrameHook([&] {
        if (ticker.frame() == 1) Tween::delayedCall(0.0, [&] { frameOfCall.push_back(ticker.frame()); });
    });
    // Made before the first frame, so it runs in frame 1. The call it makes in turn must wait for
    // frame 2, which gives the log 1, 2, 2.
    Tween::delayedCall(0.0, [&] {
        frameOfCall.push_back(ticker.frame());
        Tween::delayedCall(0.0, [&] { frameOfCall.push_back(ticker.frame()); });
    });
    runFrames(3);
    EXPECT_EQ(frameOfCall, (std::vector<std::uint64_t>{1, 2, 2}));
}

TEST_F(TweenTest, delayed_calls_run_after_their_time_and_can_be_killed_by_handle) {
    std::vector<std::string> log;
    // Made first but due last, so the log shows that calls run by due time and not in the order
    // they were made.
    Tween::delayedCall(0.5, [&] { log.push_back("half"); });
    auto cancelled = Tween::delayedCall(0.2, [&] { log.push_back("cancelled"); });
    Tween::delayedCall(0.1, [&] { log.push_back("tenth"); });
    Tween::kill(cancelled);
    runFrames(5);  // 83 ms
    EXPECT_TRUE(log.empty());
    runSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"tenth", "half"}));
}

TEST_F(TweenTest, auto_alpha_hides_at_zero_and_shows_as_soon_as_alpha_is_above_zero) {
    // visible must stay 1 for as long as alpha is above 0, or the target would vanish in the
    // middle of the fade. It drops to 0 only together with alpha's end value.
    Tween::to(target, 0.5, {{"autoAlpha", 0.0}});
    runSeconds(0.25);
    EXPECT_GT(target["alpha"], 0.0);
    EXPECT_EQ(target["visible"], 1.0);
    runSeconds(0.25);
    EXPECT_EQ(target["alpha"], 0.0);
    EXPECT_EQ(target["visible"], 0.0);

    // The delay must not show the target early: visible stays 0 for the whole 0.1 s and changes
    // with the first step that lifts alpha above 0.
    Tween::to(target, 0.5, {{"autoAlpha", 1.0}}, {.delay = 0.1});
    runSeconds(0.1);
    EXPECT_EQ(target["visible"], 0.0);  // still waiting
    runFrames(1);
    EXPECT_GT(target["alpha"], 0.0);
    EXPECT_EQ(target["visible"], 1.0);
}

TEST_F(TweenTest, bad_input_is_refused_with_a_message_naming_it) {
    // Caught by hand because EXPECT_THROW checks only the type, and here the message must contain
    // the property's name in quotes.
    try {
        Tween::to(target, 1.0, {{"rotation", 90.0}});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"rotation\""), std::string::npos);
    }
    EXPECT_THROW(Tween::to(target, -1.0, {{"x", 1.0}}), std::invalid_argument);
    // NaN fails every ordered comparison, so a test for "less than zero" alone would let it
    // through.
    EXPECT_THROW(Tween::delayedCall(std::numeric_limits<double>::quiet_NaN(), [] {}), std::invalid_argument);
    // A refused call must throw before it adds anything, so no half-made tween is left in the
    // list.
    EXPECT_EQ(ticker.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, a_fresh_ticker_does_not_run_the_tweens_of_another) {
    Tween::to(target, 0.1, {{"x", 100.0}});
    Ticker fresh;
    Ticker::setCurrent(&fresh);
    // One second is ten times the tween's length, so a shared list would finish it here.
    fresh.update(1.0);
    EXPECT_EQ(target["x"], 0.0);
    // isTweening() asks the current ticker, so the answer is no although the tween still waits in
    // the fixture's own.
    EXPECT_FALSE(Tween::isTweening(&target));
    // Back on its own ticker the tween starts as if nothing had happened, because the other
    // ticker's second did not count for it.
    Ticker::setCurrent(&ticker);
    runSeconds(0.2);
    EXPECT_EQ(target["x"], 100.0);
}

}  // namespace
}  // namespace engine
