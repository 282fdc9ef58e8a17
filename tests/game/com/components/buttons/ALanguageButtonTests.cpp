// Language plates: the label centred on the plate, a touch of the text fires the plate.
#include <gtest/gtest.h>

#include <memory>

#include "src/com/components/buttons/ALanguageButton.hpp"
#include "src/com/components/text/Label.hpp"
#include "tests/game/support/ButtonTest.hpp"

using namespace brellmoor;
using namespace buttontests;

namespace {
// Covers a plate with a text label on it: where the label stands, how its text is set and what a
// touch of the text sends. The label is centred from its own width, so each change of text has to
// move it again.
class ALanguageButtonTest : public ButtonTest {};
}  // namespace

TEST_F(ALanguageButtonTest, language_plate_centres_its_label_and_fires_on_a_touch_of_the_text) {
    auto* plate = onStage(std::make_unique<ALanguageButton>());
    plate->createLang("en", "", "español", "plate");
    Label* label = plate->label();
    ASSERT_NE(label, nullptr);
    // The text given at creation is put in capitals, Ñ included, while changeLabel() below keeps
    // the text as it is given.
    EXPECT_EQ(label->getText(), "ESPAÑOL");
    EXPECT_EQ(plate->image->width(), 64);
    // The plate is 64 wide, so its middle is at 32, and half the label's width is taken off that.
    EXPECT_DOUBLE_EQ(label->x(), 32 - label->width() / 2);
    EXPECT_EQ(label->y(), 9 * 4 - 2 + label->yAdjust);
    // Size 6 and width 100 in design pixels, wrapping, bound to no text id.
    EXPECT_EQ(label->options().size, 6 * 4);
    EXPECT_EQ(label->options().width, 100 * 4);
    EXPECT_TRUE(label->options().wordWrap);
    EXPECT_EQ(label->id(), "");
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_NEW_LANGUAGE_READY, Payload{{"lang", "ru"}});
    EXPECT_EQ(label->getText(), "ESPAÑOL") << "a language change leaves the plate's text to its owner";
    plate->changeLabel("Português");
    EXPECT_EQ(label->getText(), "Português");
    EXPECT_DOUBLE_EQ(label->x(), 32 - label->width() / 2);

    const auto& b = label->opaqueBounds();
    // Aims at the middle of the drawn letters, not of the label's box, whose edges may be empty.
    double textX = label->x() + b.x + b.width / 2.0, textY = label->y() + b.y + b.height / 2.0;
    stage.pointerDown(textX, textY);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].copy.text("id"), "en");
}
