// Keyboard keys: pressed image until the release anywhere, the key text sent at the press.
#include <gtest/gtest.h>

#include <memory>

#include "src/com/components/buttons/AButtonKeyboard.hpp"
#include "tests/game/support/ButtonTest.hpp"

using namespace brellmoor;
using namespace buttontests;

namespace {
// Follows a keyboard key from press to release: the press sends the key's text at once and shows
// state 1, and a release far from the key brings back state 0 without a second signal.
class AButtonKeyboardTest : public ButtonTest {};
}  // namespace

TEST_F(AButtonKeyboardTest, key_shows_pressed_until_the_release_anywhere) {
    auto* key = onStage(std::make_unique<AButtonKeyboard>(4));
    key->create({"button_normal", "button_over"}, "Ж", SignalsManager::ON_KEYBOARD_PRESSED);
    stage.pointerDown(kOnX, kOnY);
    EXPECT_EQ(key->getState(), 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].signal, SignalsManager::ON_KEYBOARD_PRESSED);
    EXPECT_EQ(heard[0].copy.text("id"), "Ж");
    // The payload heard is the key's own sendObject, not one made for this press.
    EXPECT_EQ(heard[0].object, &key->sendObject);
    stage.pointerUp(kOff, kOff);
    EXPECT_EQ(key->getState(), 0);
    EXPECT_EQ(heard.size(), 1u);
}
