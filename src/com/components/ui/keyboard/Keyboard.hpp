// The play screen's on-screen keyboard: the Latin and the Cyrillic layouts over a stage-size
// background, one shown at a time. The layout follows the language of the character names,
// so every name can be typed on the keys shown.
#pragma once

#include <map>
#include <string>

#include "src/com/components/ui/keyboard/KeyboardRussian.hpp"
#include "src/com/components/ui/keyboard/KeyboardStandard.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class Keyboard : public View {
public:
    static constexpr double DIMMED_ALPHA = 0.5;

    Keyboard();

    // The height of the layout of the names language in force now.
    int getHeight() const;
    // Dims the shown layout's check button: it then sends "keyboard_invalid_submit".
    void reset();

    // Constants::KEYBOARD_STANDARD or Constants::KEYBOARD_RUSSIAN, for a names language.
    static const std::string& layoutFor(const std::string& namesLang);
    const std::string& getCurrentLayout() const { return current_; }
    KeyboardLayout* getLayout(const std::string& id) const;
    KeyboardStandard* getStandard() const { return standard_; }
    KeyboardRussian* getRussian() const { return russian_; }
    AButtonState* checkButton = nullptr;

private:
    void chooseLayout(const std::string& namesLang);
    void onFullySet(const Payload* payload);
    void onNewNamesLanguage(const Payload* payload);

    std::map<std::string, KeyboardLayout*> teclados;
    KeyboardStandard* standard_ = nullptr;
    KeyboardRussian* russian_ = nullptr;
    std::string current_;
};

}  // namespace brellmoor
