// The game's side of the publisher's service: app events (the rewarded videos come later).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace brellmoor {

class KorvoController {
    class Token {
        friend class KorvoController;
        Token() = default;
    };

public:
    explicit KorvoController(Token) {}
    static KorvoController& getInstance();

    void sendEventLevelStart(const std::string& characterId);
    void sendEventLevelFailed(const std::string& characterId);
    void sendEventLevelComplete(const std::string& characterId);
    // "milestoneAchieved" named after the new level's title, upper-cased.
    void sendEventLevelUnlocked(int level);
    void sendEventWalletUpdate(const nlohmann::ordered_json& wallet);
    // Opens the publisher's more-apps page.
    void requestMoreApps();
};

}  // namespace brellmoor
