#include "com/components/extensions/korvo/KorvoController.hpp"

#include <algorithm>
#include <cctype>

#include "PublisherService.hpp"
#include "com/components/constants/Constants.hpp"
#include "core/Singletons.hpp"

namespace brellmoor {

KorvoController& KorvoController::getInstance() { return engine::SingletonSlot<KorvoController>::get(Token{}); }

void KorvoController::sendEventLevelStart(const std::string& characterId) {
    services::PublisherService::sendAppEvent("levelStart", {{"level", characterId}});
}

void KorvoController::sendEventLevelFailed(const std::string& characterId) {
    services::PublisherService::sendAppEvent("levelFailed", {{"level", characterId}});
}

void KorvoController::sendEventLevelComplete(const std::string& characterId) {
    services::PublisherService::sendAppEvent("levelComplete", {{"level", characterId}});
}

void KorvoController::sendEventLevelUnlocked(int level) {
    std::string title = Constants::levelTitle(level);
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    services::PublisherService::sendAppEvent("milestoneAchieved", {{"name", title}});
}

void KorvoController::sendEventWalletUpdate(const nlohmann::ordered_json& wallet) {
    services::PublisherService::sendAppEvent("walletUpdate", wallet);
}

void KorvoController::requestMoreApps() { services::PublisherService::requestMoreApps(); }

}  // namespace brellmoor
