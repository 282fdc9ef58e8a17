// GameCenterController: the sign-in at every start, the banners and the leaderboard button.
#include "src/com/components/extensions/gamecenter/GameCenterController.hpp"

#include "engine/core/Singletons.hpp"
#include "src/com/components/constants/Constants.hpp"

namespace brellmoor {

namespace {
const GameServiceController::Platform& ios() {
    using C = Constants;
    static const GameServiceController::Platform platform{
        "[GC]",
        C::GC_ACHIEVEMENT_1ST_PIXEL,
        C::GC_ACHIEVEMENT_1ST_GOLD,
        C::GC_ACHIEVEMENT_ALL_GOLDS,
        {&C::GC_ACHIEVEMENT_LEVEL_1_COMPLETED, &C::GC_ACHIEVEMENT_LEVEL_2_COMPLETED,
         &C::GC_ACHIEVEMENT_LEVEL_3_COMPLETED, &C::GC_ACHIEVEMENT_LEVEL_4_COMPLETED,
         &C::GC_ACHIEVEMENT_LEVEL_5_COMPLETED, &C::GC_ACHIEVEMENT_LEVEL_6_COMPLETED,
         &C::GC_ACHIEVEMENT_LEVEL_7_COMPLETED, &C::GC_ACHIEVEMENT_LEVEL_8_COMPLETED,
         &C::GC_ACHIEVEMENT_LEVEL_9_COMPLETED},
        {&C::GC_ACHIEVEMENT_LEVEL_1_COMPLETED_ALL_GOLDS, &C::GC_ACHIEVEMENT_LEVEL_2_COMPLETED_ALL_GOLDS,
         &C::GC_ACHIEVEMENT_LEVEL_3_COMPLETED_ALL_GOLDS, &C::GC_ACHIEVEMENT_LEVEL_4_COMPLETED_ALL_GOLDS,
         &C::GC_ACHIEVEMENT_LEVEL_5_COMPLETED_ALL_GOLDS, &C::GC_ACHIEVEMENT_LEVEL_6_COMPLETED_ALL_GOLDS,
         &C::GC_ACHIEVEMENT_LEVEL_7_COMPLETED_ALL_GOLDS, &C::GC_ACHIEVEMENT_LEVEL_8_COMPLETED_ALL_GOLDS,
         &C::GC_ACHIEVEMENT_LEVEL_9_COMPLETED_ALL_GOLDS},
        C::LEADERBOARD_POINTS_ID,
        C::LEADERBOARD_CHARACTERS_ID,
    };
    return platform;
}

// The extension's iOS form exists from the controller's construction on.
const GameServiceController::Platform& withExtension() {
    services::GameServiceExtension::create();
    return ios();
}
}  // namespace

GameCenterController& GameCenterController::getInstance() {
    return engine::SingletonSlot<GameCenterController>::get(SingletonEnforcer{});
}

GameCenterController::GameCenterController(SingletonEnforcer) : GameServiceController(withExtension()) {
    // CALL_TO_AUTHENTICATE too: the score overlay's leaderboard buttons ask with it while the
    // player is signed out, here as on Android.
    listenToBus();
    earnDueAchievements();
}

void GameCenterController::initialize() {
    if (!serviceAvailable()) return;
    listenToService();
    if (extension()->areBannersAvailable()) extension()->showAchievementBanners(true);
    authenticateLocalUser();
}

void GameCenterController::requestSignIn() {
    extension()->authenticateLocalPlayer();
    extension()->showDeferredAuthentication();
}

void GameCenterController::afterReports() {
    if (serviceAvailable()) extension()->loadAchievementProgress();
}

void GameCenterController::onButtonClicked(const Payload* payload) {
    const std::string id = payload ? payload->text("id") : "";
    if (!serviceAvailable()) return;
    if (id == "leaderboard") {
        // Signed out, the score overlay asks for a sign-in and the board opens after it.
        if (isLoggedIn()) extension()->showLeaderboard(Constants::LEADERBOARD_POINTS_ID);
    } else if (id == "login_gamecenter") {
        authenticateLocalUser();
    }
}

}  // namespace brellmoor
