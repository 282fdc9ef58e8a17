// One letter slot: text, underline and colours.
#include "src/com/components/hangletters/HLetter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/ColorTransform.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"

namespace brellmoor {

// Works from the drawn size, which never falls below the label's minimum: a drawn size of 18 gives
// 18 - floor(sqrt(5)) = 16. The `6 * scale` must match the font size the constructor passes to the
// label.
int HLetter::letterHeightFor(int scale) {
    int drawn = std::max(6 * scale, Label::minFontSize);
    return drawn - static_cast<int>(std::floor(std::sqrt(static_cast<double>(drawn - 13))));
}

HLetter::HLetter() {
    int scale = static_cast<int>(utils.scale);
    auto& fonts = FontManager::getInstance();
    LabelOptions options("", "A", 6 * scale, standardColor, false, fonts.getFontName(Constants::STANDARD_0765), "left",
                         true);
    text_ = std::make_unique<Label>(options, *this);
    text_->setY(0);
    letterH = letterHeightFor(scale);
    auto line = assets.getImage("slash_hang_letter", 0);
    line->setName("slash_hang_letter");
    underline_ = addChild(std::move(line));
    underline_->setY(letterH + 8);
    // Comes last because centring needs the widths of both the text and the underline.
    centreText();
}

HLetter::~HLetter() = default;

// With an underline 12 wide and a text 8 wide, x is -2 + 6 - 4 = 0.
void HLetter::centreText() { text_->setX(-2 + underline_->width() / 2 - text_->width() / 2); }

// The text is centred again because its width changes with the character. The blocked state is not
// checked, so a blocked slot is overwritten too.
void HLetter::setLetter(const std::string& letter_string) {
    text_->set(letter_string);
    centreText();
    underline_->setY(letterH + 8);
    letterString = letter_string;
}

void HLetter::setColor(int color) {
    color_ = color;
    text_->changeColor(color);
    underline_->setColorTransform(engine::ColorTransform::tint(static_cast<std::uint32_t>(color)));
    centreText();
}

void HLetter::blockLetter() {
    underline_->setVisible(false);
    isBlocked = true;
}

// Clears only the block; text and colour stay, so HangLetters::setupLabel resets those itself.
void HLetter::resetLetter() {
    underline_->setVisible(true);
    isBlocked = false;
}

}  // namespace brellmoor
