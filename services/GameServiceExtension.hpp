// Stand-in for the phone's game-service extension (the play service on Android, its iOS form on
// iOS): every call is journalled, every result comes as one event on a later frame, as
// services.json sets it.
//
// Settings read: "gameServiceSupported" (true); "signedIn" (true: a sign-in succeeds; false: it is
// refused); "signOutSeconds" (when set, the service signs the player out that many seconds after
// each successful sign-in); "unlockAccepted" (true) and "scoreAccepted" (true): whether the service
// takes an achievement unlock or a score submission. A player the service does not hold signed in
// has every unlock and submission refused. The queries (isSupported, isSignedIn,
// areBannersAvailable) are answered at once and not journalled. "skipAnswers" and "repeatAnswers"
// (ServiceSettings::answerCount) may name "signIn": a sign-in's result never comes, or comes twice.
#pragma once

#include <functional>
#include <string>

#include "services/LaterDelivery.hpp"

namespace services {

class GameServiceExtension {
public:
    static constexpr const char* name = "gameService";

    struct Result {
        enum class Kind {
            SignedIn,
            SignInFailed,
            SignedOut,
            AchievementUnlocked,
            UnlockFailed,
            ScoreSubmitted,
            ScoreSubmitFailed
        };
        Kind kind = Kind::SignedIn;
        // The achievement or the leaderboard the result is about.
        std::string id;
        long long score = 0;
        // The failures' reason text.
        std::string reason;
    };
    using ResultHandler = std::function<void(const Result&)>;

    static bool isSupported();
    // Makes the one extension object (journalled); a second call returns the same one.
    static GameServiceExtension& create();
    // The extension, or null before create().
    static GameServiceExtension* instance();

    // The result events go to the one registered handler; before one is registered they are lost.
    void onResult(ResultHandler handler) { handler_ = std::move(handler); }

    // Answered by SignedIn or SignInFailed. Every request is answered (unless the settings skip
    // the answer), also one made while an earlier one is still unanswered.
    void signIn();
    // The iOS form's sign-in: the same answers; then the screen it deferred, if any.
    void authenticateLocalPlayer();
    void showDeferredAuthentication();
    // True from the delivery of SignedIn until SignedOut.
    bool isSignedIn() const { return signedIn_; }

    // Answered by AchievementUnlocked or UnlockFailed; `percent` is the iOS form's (100 = earned).
    void unlockAchievement(const std::string& achievementId, double percent = 100);
    // Answered by ScoreSubmitted or ScoreSubmitFailed.
    void submitScore(const std::string& leaderboardId, long long score);

    // The service's own screens, drawn above the game by the service.
    void showLeaderboard(const std::string& leaderboardId);
    void showAchievements();

    // The iOS form's achievement banners and progress load (results not reported).
    bool areBannersAvailable() const { return true; }
    void showAchievementBanners(bool show);
    void loadAchievementProgress();

    int pendingResults() const { return later_.pending(); }

private:
    void answerSignIn(const char* call);
    void deliver(Result result);

    bool signedIn_ = false;
    ResultHandler handler_;
    LaterDelivery later_;
};

}  // namespace services
