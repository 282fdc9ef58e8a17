// GameServiceExtension: the journalled calls and their results, each on a later frame.
#include "services/GameServiceExtension.hpp"

#include "engine/core/Singletons.hpp"
#include "services/ServiceContext.hpp"

namespace services {

namespace {
// Plays the game service from settings: a request is journalled at once with the outcome already
// decided, and its result event is queued on `later_` for a later frame. Sign-in requests share
// answerSignIn; unlocks and scores go through deliver. `signedIn_` links them: it changes when a
// sign-in answer is delivered, not when it is asked for, and unlocks and scores read it at the
// moment of their call.
constexpr const char* NOT_SIGNED_IN = "not signed in";
constexpr const char* REFUSED = "refused by the service";

const char* answer(bool yes) { return yes ? "accepted" : "refused"; }
}  // namespace

bool GameServiceExtension::isSupported() { return ServiceContext::settings().getBool("gameServiceSupported", true); }

GameServiceExtension& GameServiceExtension::create() {
    using Slot = engine::SingletonSlot<GameServiceExtension>;
    // Checked before get(), which makes the object, so a repeated create() leaves no second
    // journal line.
    if (!Slot::exists()) ServiceContext::journal().record(name, "create");
    return Slot::get();
}

GameServiceExtension* GameServiceExtension::instance() {
    return engine::SingletonSlot<GameServiceExtension>::current();
}

// `handler_` is looked up at delivery, so a handler registered after the request but before the
// next frame still gets the result.
void GameServiceExtension::deliver(Result result) {
    later_.nextFrame([this, result = std::move(result)] {
        if (handler_) handler_(result);
    });
}

// Settings are read once, at the request; changing them before the answer arrives does not alter
// it. The journal gets one line however many answers follow.
void GameServiceExtension::answerSignIn(const char* call) {
    const ServiceSettings& settings = ServiceContext::settings();
    const bool accepted = settings.signedIn();
    ServiceContext::journal().record(name, call, {{"result", accepted ? "signedIn" : "refused"}});
    const int answers = settings.answerCount("signIn");
    for (int i = 0; i < answers; ++i) {
        later_.nextFrame([this, accepted] {
            // The "or" keeps a signed-in player signed in when a later request is refused. The
            // flag is set before the handler runs, so isSignedIn() already agrees with the event.
            signedIn_ = signedIn_ || accepted;
            if (handler_)
                handler_(
                    {accepted ? Result::Kind::SignedIn : Result::Kind::SignInFailed, "", 0, accepted ? "" : REFUSED});
        });
    }
    if (answers == 0 || !accepted || !settings.has("signOutSeconds")) return;
    // Queued once per request, not per answer, and counted from the request. With 0 s it falls due
    // on the same frame as the answers but was queued after them, so SignedIn still comes before
    // SignedOut.
    later_.afterSeconds(settings.getNumber("signOutSeconds", 0.0), [this] {
        // Two sign-ins queue two sign-outs: with 10 s and requests at 0 s and 4 s, the first ends
        // the session at 10 s and the one at 14 s finds nothing to do.
        if (!signedIn_) return;
        signedIn_ = false;
        ServiceContext::journal().record(name, "signedOut");
        if (handler_) handler_({Result::Kind::SignedOut, "", 0, ""});
    });
}

void GameServiceExtension::signIn() { answerSignIn("signIn"); }

void GameServiceExtension::authenticateLocalPlayer() { answerSignIn("authenticateLocalPlayer"); }

void GameServiceExtension::showDeferredAuthentication() {
    ServiceContext::journal().record(name, "showDeferredAuthentication");
}

void GameServiceExtension::unlockAchievement(const std::string& achievementId, double percent) {
    // An unlock made right after signIn(), in the same frame, is refused, because `signedIn_` is
    // still false until the answer is delivered.
    const bool accepted = signedIn_ && ServiceContext::settings().getBool("unlockAccepted", true);
    ServiceContext::journal().record(name, "unlockAchievement",
                                     {{"id", achievementId}, {"percent", percent}, {"result", answer(accepted)}});
    if (accepted) {
        deliver({Result::Kind::AchievementUnlocked, achievementId, 0, ""});
    } else {
        deliver({Result::Kind::UnlockFailed, achievementId, 0, signedIn_ ? REFUSED : NOT_SIGNED_IN});
    }
}

void GameServiceExtension::submitScore(const std::string& leaderboardId, long long score) {
    const bool accepted = signedIn_ && ServiceContext::settings().getBool("scoreAccepted", true);
    ServiceContext::journal().record(name, "submitScore",
                                     {{"leaderboard", leaderboardId}, {"score", score}, {"result", answer(accepted)}});
    // Both outcomes carry the leaderboard and score back, so the handler can tell which submission
    // was meant.
    if (accepted) {
        deliver({Result::Kind::ScoreSubmitted, leaderboardId, score, ""});
    } else {
        deliver({Result::Kind::ScoreSubmitFailed, leaderboardId, score, signedIn_ ? REFUSED : NOT_SIGNED_IN});
    }
}

void GameServiceExtension::showLeaderboard(const std::string& leaderboardId) {
    ServiceContext::journal().record(name, "showLeaderboard", {{"id", leaderboardId}});
}

void GameServiceExtension::showAchievements() { ServiceContext::journal().record(name, "showAchievements"); }

void GameServiceExtension::showAchievementBanners(bool show) {
    ServiceContext::journal().record(name, "showAchievementBanners", {{"show", show}});
}

void GameServiceExtension::loadAchievementProgress() {
    ServiceContext::journal().record(name, "loadAchievementProgress");
}

}  // namespace services
