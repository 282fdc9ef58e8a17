// The score overlay's mediator: the refresh, the game-service buttons and the score's shares.
#include "src/com/mediator/ScoreMediator.hpp"

#include <cmath>

#include "engine/graphics/BitmapData.hpp"
#include "services/GameServiceExtension.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/social/SocialMediaController.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/punctuation/Calculator.hpp"
#include "src/com/components/screenshot/Screenshot.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

namespace {
std::string plainDigits(double value) {
    return std::to_string(std::isfinite(value) ? static_cast<long long>(value) : 0LL);
}

void send(const std::string& id, const Payload& payload) { SignalsManager::getInstance().dispatchSignal(id, payload); }
}  // namespace

ScoreMediator::ScoreMediator(ScoreView* view)
    : SectionMediator(view, Constants::SCORE),
      navigator_(Navigator::getInstance()),
      social_(SocialMediaController::getInstance()),
      user_(User::getInstance()) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_WIN_CHARACTER, this, &ScoreMediator::updateScore);
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &ScoreMediator::onButtonClicked);
    hearings_ += bus.connect(SignalsManager::ON_DATABASE_INITIALIZED, this, &ScoreMediator::updateScore);
    hearings_ +=
        bus.connect(SignalsManager::DELAYED_GAME_CENTER_ACTION, this, &ScoreMediator::onDelayedGameCenterAction);
}

void ScoreMediator::updateScore(const Payload*) {
    const int badge = Calculator::getBadge(user_.punctuation);
    view->updateText(Constants::GOLD_TEXT, plainDigits(user_.getGolds()));
    view->updateText(Constants::SILVER_TEXT, plainDigits(user_.getSilvers()));
    view->updateText(Constants::BRONZE_TEXT, plainDigits(user_.getBronzes()));
    view->updateText(Constants::POINTS_TEXT, plainDigits(user_.punctuation));
    view->updateBadge(badge);
    view->centerTexts();
}

void ScoreMediator::onButtonClicked(const Payload* o) {
    if (!o) return;
    handleButton(o->text("id"), o->text("senderID"));
}

void ScoreMediator::onDelayedGameCenterAction(const Payload* o) {
    if (!o) return;
    handleButton(o->text("id"), "");
}

void ScoreMediator::handleButton(const std::string& id, const std::string& senderID) {
    if (id.empty()) return;
    if (id == ScoreView::pointsLeaderboardId() || id == ScoreView::charactersLeaderboardId()) {
        showLeaderboard(id);
    } else if (id == Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS) {
        showAchievements();
    } else if (id == "leaderboard" && !user_.isLoggedInGameCenter) {
        // The button keeps its signed-in id through a sign-out, and the controllers do nothing
        // with it while signed out: sign in again, and what the button shows follows the sign-in.
        send(SignalsManager::CALL_TO_AUTHENTICATE,
             Payload{{"id", Constants::OS == Constants::iOS ? ScoreView::pointsLeaderboardId()
                                                            : Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS}});
    } else if (id == "acceptFBPostScore" ||
               (senderID == Constants::SCORE && navigator_.overlaySectionActive == Constants::SCORE)) {
        // The bar is tappable only while the overlay is open; a stray send while it is closed
        // shares nothing.
        share(id);
    }
}

void ScoreMediator::showLeaderboard(const std::string& boardId) {
    if (!user_.isLoggedInGameCenter) {
        send(SignalsManager::CALL_TO_AUTHENTICATE, Payload{{"id", boardId}});
        return;
    }
    if (auto* service = services::GameServiceExtension::instance()) service->showLeaderboard(boardId);
}

void ScoreMediator::showAchievements() {
    if (!user_.isLoggedInGameCenter) {
        send(SignalsManager::CALL_TO_AUTHENTICATE, Payload{{"id", Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS}});
        return;
    }
    if (auto* service = services::GameServiceExtension::instance()) service->showAchievements();
}

void ScoreMediator::share(const std::string& id) {
    if (id == "facebook_button") {
        send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_CLICK_1}});
        send(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", "acceptFBPostScore"}});
    } else if (id == "acceptFBPostScore") {
        send(SignalsManager::ON_FB_LIGHTBOX_HIDE, Payload{});
        send(SignalsManager::ON_LIGHTBOX_SHOW, Payload{});
        social_.shareScoreFacebook(*capture());
    } else if (id == "twitter_button") {
        send(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_CLICK_1}});
        send(SignalsManager::ON_LIGHTBOX_SHOW, Payload{});
        // Taken at the tap, so the tweet shows the overlay the player shared, not what a close or
        // a win made of it in the second before the sheet opens. The delayed call owns it.
        std::shared_ptr<const engine::BitmapData> picture = capture();
        later_ +=
            engine::DelayedCall(1.0, [picture] { SocialMediaController::getInstance().shareScoreTwitter(*picture); });
    } else if (id == "acceptInstagram") {
        social_.askForHelpCharacterInstagram(*capture());
    }
}

std::unique_ptr<engine::BitmapData> ScoreMediator::capture() const { return Screenshot::generateSprite(*view); }

}  // namespace brellmoor
