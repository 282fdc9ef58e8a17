// What both game-service controllers share: the sign-in and its handshake with the score overlay,
// the achievements a win earns with their statuses and bonus, and the report of those still unsent.
//
// An achievement's status reads "completado_offline" from the moment it is earned until the
// service accepts its unlock; only then does it become "completado_gamecenter". One the service
// refuses, or never answers, is sent again after the next successful sign-in.
//
// A sign-in the service has not answered within signInTimeoutSeconds is given up as failed: the
// action waiting for it is dropped, so a much later sign-in does not open a screen nobody asked
// for any more. An answer that comes after all still signs the player in; one sent twice counts once.
#pragma once

#include <array>
#include <string>

#include "engine/signal/Registration.hpp"
#include "engine/tween/DelayedCall.hpp"
#include "services/GameServiceExtension.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

class GameCenterAchievementsModel;
class TWDataBase;
class User;

class GameServiceController {
public:
    static constexpr int valueGCAchievement = 15;
    // Long enough for the service's own account screens, which the player may take a while over.
    static constexpr double signInTimeoutSeconds = 60.0;

    // The identifiers and the debug-log tag of one platform.
    struct Platform {
        std::string tag;
        const std::string& firstPixel;
        const std::string& firstGold;
        const std::string& allGolds;
        std::array<const std::string*, Constants::LEVEL_COUNT> levelCompleted;
        // Null where the platform does not award a level's all-gold achievement.
        std::array<const std::string*, Constants::LEVEL_COUNT> levelAllGolds;
        const std::string& pointsBoard;
        const std::string& charactersBoard;
    };

    virtual ~GameServiceController();
    GameServiceController(const GameServiceController&) = delete;
    GameServiceController& operator=(const GameServiceController&) = delete;

    bool isLoggedIn() const { return isLoggedIn_; }
    // The action to hand back after the next successful sign-in; empty for none.
    const std::string& actionAfterAuthenticate() const { return actionAfterAuthenticate_; }

protected:
    explicit GameServiceController(Platform platform);

    // True where the service can be used: the extension exists and says it is supported.
    bool serviceAvailable() const;
    services::GameServiceExtension* extension() const { return extension_; }
    // Hears ON_BUTTON_CLICKED, ON_WIN_CHARACTER and CALL_TO_AUTHENTICATE, in this order.
    void listenToBus();
    // Takes the service's result events.
    void listenToService();
    void log(const std::string& text) const;

    // Remembers `action` to hand back after the sign-in, and asks for one.
    void authenticateFor(const std::string& action);
    void authenticateLocalUser();
    void onCallToAuthenticate(const Payload* payload);
    void onWin(const Payload* payload);
    // At start, once the save is read: the achievements that its counts show reached and that are
    // still not earned, earned as offline ones with their bonus (the next sign-in reports them).
    void earnDueAchievements();

    virtual void onButtonClicked(const Payload* payload) = 0;
    // The platform's own way to ask for a sign-in.
    virtual void requestSignIn() = 0;
    // After an accepted unlock, a successful sign-in and every win (the iOS form reloads its
    // achievement progress).
    virtual void afterReports() {}
    virtual std::string signedInLine() const = 0;
    virtual std::string signInFailedLine() const = 0;

    TWDataBase& database_;
    User& user_;

private:
    void onResult(const services::GameServiceExtension::Result& result);
    // Counts one sign-in request answered; false when none was waiting (an answer sent again, or
    // one given up on).
    bool answerSignIn();
    void onSignInTimeout();
    void onSignedIn(bool answersARequest);
    void onSignInFailed();
    void onSignedOut();
    void signedOutNow();
    void onAchievementUnlocked(const std::string& id);
    void checkOfflineAchievements();
    void reportAchievement(const std::string& id);
    void reportScoreForCategory(long long score, const std::string& board);
    // Stores the record (when `changed`) and the game-service total together; false, the player's
    // total put back, when the save refused them.
    bool storeEarned(const GameCenterAchievementsModel& record, bool changed, double total);

    const Platform platform_;
    services::GameServiceExtension* const extension_;
    bool isLoggedIn_ = false;
    std::string actionAfterAuthenticate_;
    // Sign-in requests made and answered: a request still unanswered may yet bring the pending
    // action back, so a failure that answers an older one keeps it.
    int signInsAsked_ = 0;
    int signInsAnswered_ = 0;
    engine::DelayedCall signInTimeout_;

protected:
    // Last, so it stops hearing the bus before anything else of it goes.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
