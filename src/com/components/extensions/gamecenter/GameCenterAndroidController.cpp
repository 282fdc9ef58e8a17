// GameCenterAndroidController: the first-run sign-in and the score overlay's game-service button.
#include "src/com/components/extensions/gamecenter/GameCenterAndroidController.hpp"

#include <optional>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/sql/SqlError.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

namespace {
const GameServiceController::Platform& android() {
    using C = Constants;
    static const GameServiceController::Platform platform{
        "[GG]",
        C::GC_ANDROID_ACHIEVEMENT_1ST_PIXEL,
        C::GC_ANDROID_ACHIEVEMENT_1ST_GOLD,
        C::GC_ANDROID_ACHIEVEMENT_ALL_GOLDS,
        {&C::GC_ANDROID_ACHIEVEMENT_LEVEL_1_COMPLETED, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_2_COMPLETED,
         &C::GC_ANDROID_ACHIEVEMENT_LEVEL_3_COMPLETED, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_4_COMPLETED,
         &C::GC_ANDROID_ACHIEVEMENT_LEVEL_5_COMPLETED, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_6_COMPLETED,
         &C::GC_ANDROID_ACHIEVEMENT_LEVEL_7_COMPLETED, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_8_COMPLETED,
         &C::GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED},
        // The per-level all-gold achievements are not awarded on Android.
        {},
        C::LEADERBOARD_ANDROID_POINTS_ID,
        C::LEADERBOARD_ANDROID_CHARACTERS_ID,
    };
    return platform;
}
}  // namespace

GameCenterAndroidController& GameCenterAndroidController::create() {
    return engine::SingletonSlot<GameCenterAndroidController>::get();
}

GameCenterAndroidController* GameCenterAndroidController::current() {
    return engine::SingletonSlot<GameCenterAndroidController>::current();
}

GameCenterAndroidController::GameCenterAndroidController() : GameServiceController(android()) {
    std::optional<UserModel> row;
    try {
        row = database_.getUser();
    } catch (const engine::SqlError&) {
        row = user_.getUserModel();  // the player's row as it was loaded
    }
    firstGPS_ = row && row->firstGPS;
    engine::Log::line(std::string("firstGPS ") + (firstGPS_ ? "true" : "false"));
    listenToBus();
    earnDueAchievements();
}

void GameCenterAndroidController::initialize() {
    const bool supported = serviceAvailable();
    log(std::string("isSupported ") + (supported ? "true" : "false"));
    if (!supported) return;
    listenToService();
    if (!firstGPS_) return;
    authenticateLocalUser();
    // Cleared whatever the answer: a first sign-in that fails is not made again by itself.
    firstGPS_ = false;
    database_.updateUserProperty("firstGPS", false);
}

void GameCenterAndroidController::requestSignIn() { extension()->signIn(); }

void GameCenterAndroidController::onButtonClicked(const Payload* payload) {
    const std::string id = payload ? payload->text("id") : "";
    log("onButtonclicked id " + id);
    if (id == "login_gamecenter") {
        authenticateFor(Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS);
    } else if (id == "leaderboard" && isLoggedIn() && extension()->isSignedIn()) {
        // Signed out, the button keeps this id: the score overlay then asks for a sign-in
        // (CALL_TO_AUTHENTICATE), so nothing more is asked here.
        extension()->showAchievements();
    }
}

}  // namespace brellmoor
