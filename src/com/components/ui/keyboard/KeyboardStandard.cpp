// The Latin keyboard and its language key.
#include "src/com/components/ui/keyboard/KeyboardStandard.hpp"

#include "src/com/components/constants/Constants.hpp"

namespace brellmoor {

namespace {
// Builds the Latin rows and swaps a language key in and out of the A row. Spare keys wait in
// especiales, and checkSpecialLetter() moves ownership of the chosen one to the row and later
// back.
std::vector<KeyboardLayout::KeySpec> latinRow(const std::string& letters) {
    std::vector<KeyboardLayout::KeySpec> keys;
    for (char c : letters) keys.push_back(KeyboardLayout::latinKey(std::string(1, c)));
    return keys;
}
}  // namespace

KeyboardStandard::KeyboardStandard() : KeyboardLayout(10) {
    setName(Constants::KEYBOARD_STANDARD);
    addRow(latinRow("0123456789"));
    addRow(latinRow("QWERTYUIOP"));
    // Nine letters leave room for a language key within the ten-key width the scale was chosen
    // for.
    aRow_ = addRow(latinRow("ASDFGHJKL"));
    addRow(latinRow("ZXCVBNM"));
    finish();
    especiales[Constants::LANG_SPANISH] = makeKey(latinKey("Ñ"));
    especiales[Constants::LANG_PORTUGUES] = makeKey(latinKey("Ç"));
}

KeyboardStandard::~KeyboardStandard() = default;

void KeyboardStandard::checkSpecialLetter(const std::string& lang) {
    if (specialKey) {
        // The key goes back before the lookup below, so asking for the same language again finds
        // it instead of an emptied entry.
        especiales[specialLang_] =
            std::unique_ptr<AButtonKeyboard>(static_cast<AButtonKeyboard*>(aRow_->removeChild(specialKey).release()));
        specialKey = nullptr;
        specialLang_.clear();
    }
    auto found = especiales.find(lang);
    if (found != especiales.end() && found->second) {
        // Measured before the key is added, or its own width would count in its position.
        double x = aRow_->width() + gap();
        specialKey = aRow_->addChild(std::move(found->second));
        specialKey->setX(x);
        specialLang_ = lang;
    }
    // Needed on every call, since taking a key out changes the row's width too.
    centreRow(*aRow_);
}

}  // namespace brellmoor
