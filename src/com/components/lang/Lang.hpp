// The interface language and the character-names language, chosen from the device at start.
#pragma once

#include <string>
#include <vector>

#include "engine/signal/Registration.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

class Lang {
    class Token {
        friend class Lang;
        Token() = default;
    };

public:
    static inline const std::vector<std::string> langs = {"es", "en", "pt", "ru", "nl", "fr",
                                                          "de", "it", "sv", "pl", "tr"};
    static inline const std::vector<std::string> namesLangs = {"es", "en", "pt", "ru"};

    // What the device reports; set by the app before the first getInstance().
    struct Device {
        std::string language = "en";             // two letters, e.g. "es"
        std::vector<std::string> preferredTags;  // e.g. {"es-ES", "en-GB"}
    };
    static void setDevice(Device device);

    explicit Lang(Token);
    static Lang& getInstance();

    const std::string& getLang() const { return lang_; }
    const std::string& getRurureLang() const { return langNames_; }
    bool isSpain = false;

    void nextLang();
    void prevLang();
    void nextHeroLang();
    void prevHeroLang();
    void setLang(const std::string& code);

private:
    void onClickNewLang(const Payload* payload);
    void onPrevLang(const Payload*) { prevLang(); }
    void onNextLang(const Payload*) { nextLang(); }
    void onPrevHeroLang(const Payload*) { prevHeroLang(); }
    void onNextHeroLang(const Payload*) { nextHeroLang(); }
    void announceLang();
    void announceHeroLang();

    std::string lang_;
    int langPosition_ = 0;
    std::string langNames_;
    int rurureNamePosition_ = 0;

    // Last, so it stops hearing the bus before anything else of it goes.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
