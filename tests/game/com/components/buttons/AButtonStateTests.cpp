// State buttons: states shown and hidden, one payload per press, button mode.
#include <gtest/gtest.h>

#include <memory>

#include "src/com/components/buttons/AButtonState.hpp"
#include "tests/game/support/ButtonTest.hpp"

using namespace brellmoor;
using namespace buttontests;

namespace {
// Covers a button that keeps one child image per state in its sprite and signals at the press. The
// tests change the visible state by hand, compare the payloads of two presses, and switch the
// pointer behaviour off and on.
class AButtonStateTest : public ButtonTest {};
}  // namespace

TEST_F(AButtonStateTest, state_button_changes_states_and_reuses_its_payload) {
    auto* button = onStage(std::make_unique<AButtonState>());
    button->create({"button_normal", "button_over"});
    EXPECT_FALSE(button->hasID());
    EXPECT_TRUE(button->sprite->getChildAt(0)->visible());
    EXPECT_FALSE(button->sprite->getChildAt(1)->visible());
    button->changeState(1);
    EXPECT_FALSE(button->sprite->getChildAt(0)->visible());
    EXPECT_TRUE(button->sprite->getChildAt(1)->visible());
    EXPECT_EQ(button->getState(), 1);
    // A state of -1 hides the image shown, yet getState() goes on reporting the last real state,
    // here 1.
    button->changeState(-1);
    EXPECT_FALSE(button->sprite->getChildAt(1)->visible());
    EXPECT_EQ(button->getState(), 1);

    button->changeState(0);
    stage.pointerDown(kOnX, kOnY);
    stage.pointerUp(kOnX, kOnY);
    // No release follows, since the press alone sends the signal; x becomes 10 + 5 = 15.
    stage.pointerDown(kOnX + 5, kOnY);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].object, heard[1].object);
    EXPECT_TRUE(heard[0].copy.get("id")->isNull());
    EXPECT_EQ(heard[0].copy.integer("x"), 10);
    EXPECT_EQ(heard[1].copy.integer("x"), 15);
}

TEST_F(AButtonStateTest, state_button_mode_switches_presses_off_and_on_once) {
    auto* button = onStage(std::make_unique<AButtonState>());
    button->create({"button_normal"}, "check");
    logLines.clear();
    button->setButtonMode(false);
    EXPECT_EQ(logLines, std::vector<std::string>{"Quitamos el comportamiento de botón de check"});
    gesture(kOnX, kOnY, kOnX, kOnY);
    EXPECT_TRUE(heard.empty());
    button->setButtonMode(true);
    // Switching on twice must not listen twice: the one tap below has to give one signal, not two.
    button->setButtonMode(true);
    gesture(kOnX, kOnY, kOnX, kOnY);
    EXPECT_EQ(heard.size(), 1u);
}
