// The interface language and the character-names language, chosen from the device at start.
#include "src/com/components/lang/Lang.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/Singletons.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

namespace {
// A function-local static is built on first use, so it exists however early setDevice is called.
Lang::Device& device() {
    static Lang::Device d;
    return d;
}

int indexOf(const std::vector<std::string>& list, const std::string& code) {
    auto it = std::find(list.begin(), list.end(), code);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
}  // namespace

// The constructor reads these values once, so a later call leaves an already built Lang unchanged.
void Lang::setDevice(Device d) { device() = std::move(d); }

// Token has a private constructor that only Lang can use, which lets the slot call Lang's public
// constructor while other code goes through here.
Lang& Lang::getInstance() { return engine::SingletonSlot<Lang>::get(Token{}); }

Lang::Lang(Token) {
    lang_ = device().language;
    // "en" is in both lists, so after the two fallbacks neither position can be -1. A device set
    // to "fr" gets "fr" for the interface and "en" for the names.
    if (indexOf(langs, lang_) < 0) lang_ = "en";
    if (lang_ == "es") {
        std::string joined;
        for (const auto& tag : device().preferredTags) {
            if (!joined.empty()) joined += ",";
            joined += tag;
        }
        // The search is case-sensitive, so the region in "es-ES" matches but the language in
        // "es-MX" does not. The commas keep a match from forming across two tags.
        isSpain = joined.find("ES") != std::string::npos;
    }
    langNames_ = indexOf(namesLangs, lang_) >= 0 ? lang_ : "en";
    langPosition_ = indexOf(langs, lang_);
    rurureNamePosition_ = indexOf(namesLangs, langNames_);

    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_CLICK_NEW_LANG, this, &Lang::onClickNewLang);
    hearings_ += bus.connect(SignalsManager::ON_PREV_LANG, this, &Lang::onPrevLang);
    hearings_ += bus.connect(SignalsManager::ON_NEXT_LANG, this, &Lang::onNextLang);
    hearings_ += bus.connect(SignalsManager::ON_PREV_HERO_LANG, this, &Lang::onPrevHeroLang);
    hearings_ += bus.connect(SignalsManager::ON_NEXT_HERO_LANG, this, &Lang::onNextHeroLang);
}

void Lang::nextLang() {
    // Wraps at the end of the list: from position 10 of 11, (10 + 1) % 11 is 0.
    langPosition_ = (langPosition_ + 1) % static_cast<int>(langs.size());
    announceLang();
}

void Lang::prevLang() {
    int n = static_cast<int>(langs.size());
    // Adding n keeps the remainder from going negative: from position 0, (0 - 1 + 11) % 11 is 10.
    langPosition_ = (langPosition_ - 1 + n) % n;
    announceLang();
}

void Lang::nextHeroLang() {
    rurureNamePosition_ = (rurureNamePosition_ + 1) % static_cast<int>(namesLangs.size());
    announceHeroLang();
}

void Lang::prevHeroLang() {
    int n = static_cast<int>(namesLangs.size());
    rurureNamePosition_ = (rurureNamePosition_ - 1 + n) % n;
    announceHeroLang();
}

// Choosing the current language again still announces it. The names language is separate and stays
// as it is.
void Lang::setLang(const std::string& code) {
    int index = indexOf(langs, code);
    if (index < 0) return;  // only the two hardware keys choose directly, and they send known codes
    langPosition_ = index;
    announceLang();
}

void Lang::onClickNewLang(const Payload* payload) {
    if (payload) setLang(payload->text("lang"));
}

// lang_ is updated before the dispatch, so a hearer that calls getLang() reads the new language.
// The payload lives on the stack, so hearers must not keep the pointer.
void Lang::announceLang() {
    lang_ = langs[static_cast<std::size_t>(langPosition_)];
    Payload p{{"lang", lang_}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_NEW_LANGUAGE_READY, &p);
}

// Same order as announceLang. HangLetters hears this signal to place its slots again after the
// keyboard's layout changes.
void Lang::announceHeroLang() {
    langNames_ = namesLangs[static_cast<std::size_t>(rurureNamePosition_)];
    Payload p{{"heroLang", langNames_}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_NEW_HERO_LANGUAGE_READY, &p);
}

}  // namespace brellmoor
