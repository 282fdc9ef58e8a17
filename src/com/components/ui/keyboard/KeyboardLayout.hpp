// One complete keyboard layout: rows of keys sized to the stage width, a check button under
// the keys and the two cursor arrows. The Latin and the Cyrillic layouts fill in their keys.
#pragma once

#include <string>
#include <vector>

#include "src/com/components/buttons/AButtonExtended.hpp"
#include "src/com/components/buttons/AButtonKeyboard.hpp"
#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class KeyboardLayout : public View {
public:
    // Every key picture is this many design pixels.
    static constexpr int KEY_WIDTH = 11;
    static constexpr int KEY_HEIGHT = 17;
    // The band at whose ends the arrows sit, in design pixels.
    static constexpr int ARROWS_BAND = 157;

    // A key: the text it shows and sends, and its normal and pressed pictures.
    struct KeySpec {
        std::string text;
        std::string normal;
        std::string pressed;
    };

    // A digit or Latin key: "letter_<text>_normal" and "letter_<text>_over".
    static KeySpec latinKey(const std::string& text);

    int getHeight() const { return keyboardHeight; }
    int keyScale() const { return keyScale_; }
    double gap() const { return margen_; }
    double rowGap() const { return margenVertical; }
    double bottomGap() const { return margenVerticalBotonesInferiores; }
    // The bottom of the keys.
    double keysBottom() const { return keysBottom_; }
    double getKeyboardWidth() const { return keyboardWidth; }

    const std::vector<engine::Sprite*>& getRows() const { return rows_; }
    // The key that sends `text` among the rows; null when there is none.
    AButtonKeyboard* getKey(const std::string& text) const;
    // Every key text of the rows, row by row.
    std::vector<std::string> keyTexts() const;
    AButtonExtended* getPrevArrow() const { return prevArrow_; }
    AButtonExtended* getNextArrow() const { return nextArrow_; }

    AButtonState* checkButton = nullptr;

protected:
    // `widestRow`: the keys of the layout's widest row, which set the key scale and the gaps.
    explicit KeyboardLayout(int widestRow);

    // A new key at the layout's key scale, sending ON_KEYBOARD_PRESSED with its text.
    std::unique_ptr<AButtonKeyboard> makeKey(const KeySpec& spec) const;
    // The next row under the ones added, centred on the stage.
    engine::Sprite* addRow(const std::vector<KeySpec>& keys);
    void centreRow(engine::Sprite& row) const;
    // The arrows, the height and the check button, once every row is in.
    void finish();

private:
    int keyScale_ = 1;
    double margen_ = 0;
    double margenVertical = 0;
    double margenVerticalBotonesInferiores = 0;
    double keysBottom_ = 0;
    double keyboardWidth = 0;
    int keyboardHeight = 0;
    std::vector<engine::Sprite*> rows_;
    AButtonExtended* prevArrow_ = nullptr;
    AButtonExtended* nextArrow_ = nullptr;
};

}  // namespace brellmoor
