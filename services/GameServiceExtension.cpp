// Stand-in for the phone's game-service extension: created at launch without signing in; sign-in
#include "GameServiceExtension.hpp"

#include <memory>

#include "ServiceContext.hpp"
#include "core/Singletons.hpp"

namespace services {

bool GameServiceExtension::isSupported() { return ServiceContext::settings().getBool("gameServiceSupported", true); }

GameServiceExtension& GameServiceExtension::create() {
    using Slot = engine::SingletonSlot<GameServiceExtension>;
    if (!Slot::exists()) ServiceContext::journal().record(name, "create");
    return Slot::get();
}

GameServiceExtension* GameServiceExtension::instance() {
    return engine::SingletonSlot<GameServiceExtension>::current();
}

bool GameServiceExtension::signIn() {
    signedIn_ = ServiceContext::settings().signedIn();
    ServiceContext::journal().record(name, "signIn", {{"result", signedIn_ ? "signedIn" : "refused"}});
    return signedIn_;
}

void GameServiceExtension::showLeaderboard(const std::string& leaderboardId) {
    ServiceContext::journal().record(name, "showLeaderboard", {{"id", leaderboardId}});
}

void GameServiceExtension::showAchievements() { ServiceContext::journal().record(name, "showAchievements"); }

}  // namespace services
