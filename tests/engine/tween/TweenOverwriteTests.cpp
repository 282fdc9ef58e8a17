// Tests of a tween made with `overwrite`: it takes its properties from the target's other tweens
// at once, the delayed ones that have not started included, and leaves their other properties.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/tween/Tween.hpp"
#include "tests/engine/support/TickerTest.hpp"

namespace engine {
namespace {

// A small target that keeps its properties in a map. "autoAlpha" is not among them, so the tween
// code itself has to turn that name into "alpha" and "visible".
class Layer : public Tweenable {
public:
    bool hasTweenProperty(std::string_view name) const override { return values.count(std::string(name)) > 0; }
    // at() throws on an unknown name, where the map's own operator[] would quietly add a zero.
    double getTweenProperty(std::string_view name) const override { return values.at(std::string(name)); }
    void setTweenProperty(std::string_view name, double value) override { values[std::string(name)] = value; }
    double operator[](const std::string& name) const { return values.at(name); }

    std::map<std::string, double> values{{"x", 0.0}, {"alpha", 1.0}, {"visible", 1.0}};
};

class TweenOverwriteTest : public TickerTest {
protected:
    Layer layer;
};

TEST_F(TweenOverwriteTest, without_it_a_delayed_older_fade_still_runs_after_a_newer_one) {
    // Made first but started last: the newer fade is over at 0.1 s, then this one runs from 0.5 s
    // to 1.0 s and has the final word.
    Tween::to(layer, 0.5, {{"autoAlpha", 0.0}}, {.delay = 0.5});
    Tween::to(layer, 0.1, {{"autoAlpha", 1.0}});
    runSeconds(2.0);
    EXPECT_EQ(layer["alpha"], 0.0);
    EXPECT_EQ(layer["visible"], 0.0);
}

TEST_F(TweenOverwriteTest, a_newer_fade_ends_a_delayed_older_one_and_its_completion) {
    bool olderCompleted = false;
    auto older =
        Tween::to(layer, 0.5, {{"autoAlpha", 0.0}}, {.delay = 0.5, .onComplete = [&] { olderCompleted = true; }});
    Tween::to(layer, 0.1, {{"autoAlpha", 1.0}}, {.overwrite = true});
    // Checked before any frame has run: the older tween ends inside the call that makes the newer
    // one, not when the newer one starts.
    EXPECT_FALSE(Tween::isActive(older));
    runSeconds(2.0);
    EXPECT_EQ(layer["alpha"], 1.0);
    EXPECT_EQ(layer["visible"], 1.0);
    EXPECT_FALSE(olderCompleted);
}

TEST_F(TweenOverwriteTest, a_newer_fade_ends_a_running_one_at_once_and_keeps_the_other_properties) {
    Tween::to(layer, 1.0, {{"alpha", 0.0}, {"x", 100.0}}, {.ease = Ease::linear});
    runSeconds(0.5);
    // Takes alpha at 0.5 s, although it will not move it before 1.5 s. The older tween keeps x and
    // brings it to 100 at 1.0 s, while alpha stays at 0.5. The last second then reaches 2.0 s,
    // where the newer fade ends.
    Tween::to(layer, 0.5, {{"alpha", 1.0}}, {.ease = Ease::linear, .delay = 1.0, .overwrite = true});
    runSeconds(0.5);
    EXPECT_NEAR(layer["alpha"], 0.5, 1e-9);  // held where it was while the newer one waits
    EXPECT_NEAR(layer["x"], 100.0, 1e-9);
    runSeconds(1.0);
    EXPECT_EQ(layer["alpha"], 1.0);
}

TEST_F(TweenOverwriteTest, a_zero_length_overwrite_ends_every_pending_fade_and_applies_at_once) {
    Tween::to(layer, 0.5, {{"autoAlpha", 1.0}}, {.delay = 0.2});
    Tween::to(layer, 0.5, {{"autoAlpha", 1.0}}, {.delay = 0.7});
    // With no length and no delay the whole tween happens inside this call. Both waiting fades
    // lose their only property and end, so nothing is left to raise alpha later.
    Tween::to(layer, 0.0, {{"autoAlpha", 0.0}}, {.overwrite = true});
    EXPECT_EQ(layer["alpha"], 0.0);
    EXPECT_EQ(layer["visible"], 0.0);
    EXPECT_FALSE(Tween::isTweening(&layer));
    runSeconds(2.0);
    EXPECT_EQ(layer["alpha"], 0.0);
}

TEST_F(TweenOverwriteTest, tweens_of_another_target_are_left_alone) {
    Layer other;
    // Moves a property of the same name and is still waiting, so only the target tells it apart
    // from the tweens that the next line overwrites.
    Tween::to(other, 0.5, {{"alpha", 0.0}}, {.delay = 0.5});
    Tween::to(layer, 0.5, {{"alpha", 0.0}}, {.overwrite = true});
    EXPECT_TRUE(Tween::isTweening(&other));
    runSeconds(2.0);
    EXPECT_EQ(other["alpha"], 0.0);
}

}  // namespace
}  // namespace engine
