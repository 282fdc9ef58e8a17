// Geometry of a keyboard layout: key scale, gaps, rows, arrows, check button and height.
#include "src/com/components/ui/keyboard/KeyboardLayout.hpp"

#include <algorithm>
#include <cmath>

#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

// Works out a keyboard's geometry from the stage width and the key count of its widest row. The
// constructor fixes the key scale and the gaps, addRow() stacks centred rows downwards with them,
// and finish() places the arrows and the check button under the last row. A derived constructor
// therefore adds all its rows before it calls finish().
KeyboardLayout::KeyboardLayout(int widestRow) {
    const double W = utils.stageWidth;
    // A whole-number scale, never below 1: a stage 640 wide with 10 keys gives 640 / 110, so 5.
    keyScale_ = std::max(1, static_cast<int>(std::floor(W / (KEY_WIDTH * widestRow))));
    // The leftover width is split into one more gap than there are keys, counting both ends: (640
    // - 550) / 11 is about 8.2.
    margen_ = (W - KEY_WIDTH * keyScale_ * widestRow) / (widestRow + 1);
    // The floors of 5 and 10 keep rows and lower buttons apart when the keys fill nearly the whole
    // width and margen_ comes near 0.
    margenVertical = std::max(margen_, 5.0);
    margenVerticalBotonesInferiores = std::max(margen_, 10.0);
    keyboardWidth = ARROWS_BAND * utils.scale;
}

KeyboardLayout::KeySpec KeyboardLayout::latinKey(const std::string& text) {
    return {text, "letter_" + text + "_normal", "letter_" + text + "_over"};
}

std::unique_ptr<AButtonKeyboard> KeyboardLayout::makeKey(const KeySpec& spec) const {
    auto key = std::make_unique<AButtonKeyboard>(keyScale_);
    key->create({spec.normal, spec.pressed}, spec.text, SignalsManager::ON_KEYBOARD_PRESSED);
    key->setName("key_" + spec.text);
    return key;
}

engine::Sprite* KeyboardLayout::addRow(const std::vector<KeySpec>& keys) {
    auto row = std::make_unique<engine::Sprite>();
    row->setName("row_" + std::to_string(rows_.size() + 1));
    for (std::size_t j = 0; j < keys.size(); ++j) {
        auto* key = row->addChild(makeKey(keys[j]));
        key->setX(static_cast<double>(j) * (margen_ + key->width()));
    }
    const double i = static_cast<double>(rows_.size());
    // The row is not in rows_ yet, so the size is its index: with scale 5 and a gap of 10, the
    // second row starts at 10 + 95 = 105.
    row->setY(margenVertical + (KEY_HEIGHT * keyScale_ + margenVertical) * i);
    auto* placed = addChild(std::move(row));
    // Centring reads the row's width, so it has to wait until the keys are in.
    centreRow(*placed);
    rows_.push_back(placed);
    return placed;
}

void KeyboardLayout::centreRow(engine::Sprite& row) const { row.setX(utils.stageWidth / 2.0 - row.width() / 2); }

void KeyboardLayout::finish() {
    const double W = utils.stageWidth;
    const double mB = margenVerticalBotonesInferiores;
    keysBottom_ = rows_.empty() ? 0 : rows_.back()->y() + KEY_HEIGHT * keyScale_;

    auto arrows = std::make_unique<engine::Sprite>();
    arrows->setName("arrows");
    auto prev = std::make_unique<AButtonExtended>();
    prev->compose({"change_letter", "change_letter_over"}, "prev_letter");
    prev->setName("prev_letter");
    // The same picture serves both arrows; mirrored, this one extends to the left of its own x.
    prev->setScaleX(-1);
    auto next = std::make_unique<AButtonExtended>();
    next->compose({"change_letter", "change_letter_over"}, "next_letter");
    next->setName("next_letter");
    const double arrowWidth = next->width();
    const double arrowHeight = next->height();
    // The group is shifted right by one arrow width below, so this arrow ends at the band's right
    // end while the mirrored one reaches back to its left end.
    next->setX(keyboardWidth - 2 * arrowWidth);
    prevArrow_ = arrows->addChild(std::move(prev));
    nextArrow_ = arrows->addChild(std::move(next));
    arrows->setPosition(std::floor(W / 2 - keyboardWidth / 2 + arrowWidth), keysBottom_ + 2 * mB);
    addChild(std::move(arrows));

    // Two gaps above the arrows and two below. The check button is centred between keysBottom_ and
    // this height, so the height comes first.
    keyboardHeight = static_cast<int>(keysBottom_ + 4 * mB + arrowHeight);

    auto check = std::make_unique<AButtonState>();
    check->create({"check_active"}, "keyboard_submit", SignalsManager::ON_BUTTON_CLICKED);
    check->setName("checkButton");
    check->setPosition(W / 2 - check->width() / 2,
                       keysBottom_ + (keyboardHeight - keysBottom_) / 2 - check->height() / 2);
    checkButton = addChild(std::move(check));
}

// Searches the rows' children, so a language key is found too while it sits in the A row.
AButtonKeyboard* KeyboardLayout::getKey(const std::string& text) const {
    for (auto* row : rows_)
        for (int j = 0; j < row->numChildren(); ++j) {
            auto* key = dynamic_cast<AButtonKeyboard*>(row->getChildAt(j));
            if (key && key->getID() == text) return key;
        }
    return nullptr;
}

std::vector<std::string> KeyboardLayout::keyTexts() const {
    std::vector<std::string> texts;
    for (auto* row : rows_)
        for (int j = 0; j < row->numChildren(); ++j)
            if (auto* key = dynamic_cast<AButtonKeyboard*>(row->getChildAt(j))) texts.push_back(key->getID());
    return texts;
}

}  // namespace brellmoor
