// The on-screen keyboard: layout choice by names language, check button arming and dimming.
#include "src/com/components/ui/keyboard/Keyboard.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"

namespace brellmoor {

// Builds both layouts once and afterwards only switches which one is visible. The language comes
// from Lang at construction and later from the ON_NEW_HERO_LANGUAGE_READY signal. Each switch
// points checkButton at the shown layout's button, so reset() and onFullySet() act on that button
// alone.
Keyboard::Keyboard() {
    addStretched("bg_teclado")->setName("bg_teclado");
    standard_ = addChild(std::make_unique<KeyboardStandard>());
    russian_ = addChild(std::make_unique<KeyboardRussian>());
    russian_->setVisible(false);
    teclados[Constants::KEYBOARD_STANDARD] = standard_;
    teclados[Constants::KEYBOARD_RUSSIAN] = russian_;
    checkButton = standard_->checkButton;
    current_ = Constants::KEYBOARD_STANDARD;
    // Must follow the filling of teclados: chooseLayout() looks the layout up there and uses the
    // pointer unchecked.
    chooseLayout(Lang::getInstance().getRurureLang());
    hearings_ += _sm.connect(SignalsManager::ON_HANGLETTERS_FULLY_SETTED, this, &Keyboard::onFullySet);
    hearings_ += _sm.connect(SignalsManager::ON_NEW_HERO_LANGUAGE_READY, this, &Keyboard::onNewNamesLanguage);
}

const std::string& Keyboard::layoutFor(const std::string& namesLang) {
    return namesLang == "ru" ? Constants::KEYBOARD_RUSSIAN : Constants::KEYBOARD_STANDARD;
}

KeyboardLayout* Keyboard::getLayout(const std::string& id) const {
    auto found = teclados.find(id);
    return found == teclados.end() ? nullptr : found->second;
}

// Goes by the language Lang holds, not by current_, so the answer does not depend on which layout
// was last shown.
int Keyboard::getHeight() const { return getLayout(layoutFor(Lang::getInstance().getRurureLang()))->getHeight(); }

void Keyboard::chooseLayout(const std::string& namesLang) {
    current_ = layoutFor(namesLang);
    bool russian = current_ == Constants::KEYBOARD_RUSSIAN;
    standard_->setVisible(!russian);
    russian_->setVisible(russian);
    checkButton = getLayout(current_)->checkButton;
    // Only the Latin layout has a language key; a switch to Russian leaves the A row as it was
    // last set.
    if (!russian) standard_->checkSpecialLetter(namesLang);
}

void Keyboard::reset() {
    checkButton->setID("keyboard_invalid_submit");
    checkButton->setAlpha(DIMMED_ALPHA);
}

void Keyboard::onFullySet(const Payload*) {
    checkButton->setID("keyboard_submit");
    checkButton->setAlpha(1);
}

void Keyboard::onNewNamesLanguage(const Payload* payload) {
    std::string lang = payload ? payload->text("heroLang") : std::string();
    // A missing payload or an empty heroLang falls back to the language Lang holds.
    chooseLayout(lang.empty() ? Lang::getInstance().getRurureLang() : lang);
}

}  // namespace brellmoor
