// One letter slot: a character over an underline, in the standard or the focus colour; a slot
// pre-filled with a special character is blocked and shows no underline.
#pragma once

#include <memory>
#include <string>

#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class HLetter : public View {
public:
    static constexpr int focusColor = 0xFFCC00;
    static constexpr int standardColor = 0xFFFFFF;

    HLetter();
    ~HLetter() override;

    // Draws the text centred over the underline and keeps it as the slot's text.
    void setLetter(const std::string& letter_string);
    void activateLetter() { setColor(focusColor); }
    void deactivateLetter() { setColor(standardColor); }
    // Pre-filled: no underline, the cursor passes over it.
    void blockLetter();
    void solveLetter() { blockLetter(); }
    void resetLetter();

    bool isLetterBlocked() const { return isBlocked; }
    const std::string& getLetterString() const { return letterString; }
    int getColor() const { return color_; }
    int getLetterH() const { return letterH; }
    const Label& label() const { return *text_; }
    engine::DisplayObject* underline() const { return underline_; }

    // The height that places the underline, from the size the text is drawn at.
    static int letterHeightFor(int scale);

private:
    void setColor(int color);
    void centreText();

    std::unique_ptr<Label> text_;
    engine::DisplayObject* underline_ = nullptr;
    std::string letterString;
    bool isBlocked = false;
    int letterH = 0;
    int color_ = standardColor;
};

}  // namespace brellmoor
