// The Cyrillic keyboard; its letter pictures are named by row and position ("2_4" is А).
#include "src/com/components/ui/keyboard/KeyboardRussian.hpp"

#include "engine/text/Utf8.hpp"
#include "src/com/components/constants/Constants.hpp"

namespace brellmoor {

namespace {
// Turns each letter into a key whose text is UTF-8 and whose picture is named by row and position,
// then stacks three such rows under the digits.
std::vector<KeyboardLayout::KeySpec> cyrillicRow(int row, const std::u32string& letters) {
    std::vector<KeyboardLayout::KeySpec> keys;
    int position = 1;
    for (char32_t c : letters) {
        std::string text;
        engine::Utf8::append(text, c);
        // Positions count from 1, so the fifth letter of row 1 uses "1_5", for the normal and the
        // pressed state alike.
        std::string picture = std::to_string(row) + "_" + std::to_string(position++);
        keys.push_back({text, picture, picture});
    }
    return keys;
}
}  // namespace

KeyboardRussian::KeyboardRussian() : KeyboardLayout(11) {
    setName(Constants::KEYBOARD_RUSSIAN);
    std::vector<KeySpec> digits;
    for (char c = '0'; c <= '9'; ++c) digits.push_back(latinKey(std::string(1, c)));
    addRow(digits);
    // The escapes spell out Cyrillic code points; a Latin look-alike here would make the key send
    // a different character.
    addRow(cyrillicRow(1, U"йцук\u0415нгшщзх"));
    addRow(cyrillicRow(2, U"фыв\u0410п\u0420\u041Eлджэ"));
    addRow(cyrillicRow(3, U"ячсмитьбю"));
    finish();
}

}  // namespace brellmoor
