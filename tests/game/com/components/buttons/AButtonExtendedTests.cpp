// Press-and-release buttons: pressed image while held, a new payload per release, the stage listener.
#include <gtest/gtest.h>

#include <memory>

#include "src/com/components/buttons/AButtonExtended.hpp"
#include "tests/game/support/ButtonTest.hpp"

using namespace brellmoor;
using namespace buttontests;

namespace {
// Sends pointer events through a stage and checks the button's state, the signals heard and the
// stage's PointerUp listener. A press puts the button in state 1 and adds the listener; the
// release ends both, wherever it falls, and a signal goes out when it lands on the button.
class AButtonExtendedTest : public ButtonTest {};
}  // namespace

TEST_F(AButtonExtendedTest, extended_button_shows_pressed_while_held_and_sends_a_new_payload) {
    auto* button = onStage(std::make_unique<AButtonExtended>(), 40, 0);
    button->compose({"button_normal", "button_over"});
    const double onX = 45, onY = 5;
    stage.pointerDown(onX, onY);
    EXPECT_EQ(button->getState(), 1);
    stage.pointerMove(kOff, kOff);
    stage.pointerUp(kOff, kOff);
    EXPECT_EQ(button->getState(), 0);
    EXPECT_TRUE(heard.empty());
    // The stage listener is gone: a later release elsewhere changes nothing.
    EXPECT_FALSE(stage.hasEventListener(engine::EventType::PointerUp));

    stage.pointerDown(onX, onY);
    // The button stands at x = 40, and this release at 45.9 is expected as 45: the fraction is
    // dropped, not rounded.
    stage.pointerUp(onX + 0.9, onY);
    stage.pointerDown(onX, onY);
    stage.pointerUp(onX, onY);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].copy.get("id")->isNull());
    EXPECT_EQ(heard[0].copy.integer("x"), 45);
    EXPECT_EQ(button->getState(), 0);
    EXPECT_NE(heard[0].object, &button->sendObject);
}

TEST_F(AButtonExtendedTest, a_button_destroyed_while_held_leaves_no_stage_listener) {
    auto* button = onStage(std::make_unique<AButtonExtended>());
    button->compose({"button_normal", "button_over"}, "prev_letter");
    stage.pointerDown(kOnX, kOnY);
    EXPECT_TRUE(stage.hasEventListener(engine::EventType::PointerUp));
    // Taking a held button off the stage must take its listener off too, or the release below
    // would still reach it.
    stage.removeChild(button);
    EXPECT_FALSE(stage.hasEventListener(engine::EventType::PointerUp));
    stage.pointerUp(kOnX, kOnY);
    EXPECT_TRUE(heard.empty());
}
