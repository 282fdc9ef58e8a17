// The thunderbolt panel's rules.
#include "src/com/mediator/StarsMediator.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/time/Time.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/sections/StarsView.hpp"

namespace brellmoor {

StarsMediator& StarsMediator::getInstance() { return engine::SingletonSlot<StarsMediator>::get(Token{}); }

StarsMediator::StarsMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &StarsMediator::onButtonClicked);
    hearings_ += bus.connect(SignalsManager::ON_STARS_PANEL_OPEN, this, &StarsMediator::onStarsPanelOpen);
    hearings_ += bus.connect(SignalsManager::ON_DATABASE_INITIALIZED, this, &StarsMediator::onDatabaseInitialized);
    hearings_ +=
        bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, this, &StarsMediator::onRewardVideoFinished);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, this, &StarsMediator::onRewardVideoSuccess);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_FAIL, this, &StarsMediator::onRewardVideoFail);
    hearings_ +=
        bus.connect(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED, this, &StarsMediator::onInterstitialFinished);
}

StarsMediator::~StarsMediator() = default;

void StarsMediator::setView(StarsView* starsView) {
    view = starsView;
    if (view) view->renderView();
}

StarsView::Counter StarsMediator::counterOf(std::int64_t seconds) {
    auto twoDigits = [](std::int64_t value) {
        char text[24];
        std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
        return std::string(text);
    };
    // With a clock set back a day or more the hours wrap; the wait is still the stored one.
    return {twoDigits(seconds / 3600 % 24), twoDigits(seconds / 60 % 60), twoDigits(seconds % 60)};
}

namespace {
// Milliseconds to the nearest whole second, a half second going up. A time cut to the second under
// way instead would count a second too many and recharge up to a second late.
std::int64_t nearestSecond(std::int64_t milliseconds) {
    const std::int64_t shifted = milliseconds + 500;
    return shifted >= 0 ? shifted / 1000 : -((999 - shifted) / 1000);
}
}  // namespace

std::int64_t StarsMediator::chargeTimeAt(std::int64_t wallMilliseconds) {
    return nearestSecond(wallMilliseconds) + Constants::SECONDS_IN_24_HOURS;
}

std::int64_t StarsMediator::secondsLeft(std::int64_t chargeTime, std::int64_t wallMilliseconds) {
    return nearestSecond(chargeTime * 1000 - wallMilliseconds);
}

// Helpers

void StarsMediator::sound(const std::string& id) {
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", id}});
}

void StarsMediator::hideLightbox() {
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_HIDE, Payload{});
}

bool StarsMediator::playAllowsThunderbolt() const {
    const User& user = User::getInstance();
    if (!user.isTypingAnswer || user.currentCharacterID.empty()) return false;
    try {
        return !TWDataBase::getInstance().isPersonajeSolved(user.currentCharacterID, user.currentCharacterVersion());
    } catch (const engine::SqlError&) {
        return false;  // the save cannot say: nothing is spent
    }
}

void StarsMediator::showCharged() {
    charged_ = true;
    if (view) view->activateThunderbolt();
}

void StarsMediator::showRecharging() {
    charged_ = false;
    if (view) view->deactivateThunderbolt();
}

// Hearers

void StarsMediator::onDatabaseInitialized(const Payload*) {
    std::optional<UserModel> row;
    try {
        row = TWDataBase::getInstance().getUser();
    } catch (const engine::SqlError&) {
        row = User::getInstance().getUserModel();  // loaded a moment ago, by the first hearer
    }
    chargeTime_ = row ? static_cast<std::int64_t>(std::llround(row->lightningCounter)) : 0;
    lightningVideoRewardUses = row ? static_cast<int>(row->lightningVideoRewardUses) : 0;
    if (chargeTime_ > 0) {
        // A charge time already past turns the panel charged at the first tick.
        showRecharging();
        startCountdown();
        KorvoController::getInstance().AskRewardVideo();
    } else {
        showCharged();
    }
}

void StarsMediator::onButtonClicked(const Payload* payload) {
    if (!payload) return;
    const std::string id = payload->text("id");
    if (id == "closeStars") closeStars();
    else if (id == "redeem") redeem();
    else if (id == "lightning_video_reward_button") playVideo();
}

void StarsMediator::onStarsPanelOpen(const Payload*) {
    if (!view) return;
    if (!playAllowsThunderbolt()) {
        // The back key hears the opening after this hearer; the close follows once it has.
        engine::Log::line("[THUNDERBOLT] the panel opens only while a name is being typed");
        refusedClose_ = engine::DelayedCall(
            0.0, [] { SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_STARS_PANEL_CLOSE, nullptr); });
        return;
    }
    view->showStars();
    if (lightningVideoRewardUses >= maxVideoRecharges) {
        view->hideVideoRewardButton();
    } else if (!Constants::isVideoRewardCached) {
        view->hideVideoRewardButton();
        KorvoController::getInstance().AskRewardVideo();
    } else {
        view->showVideoRewardButton();
    }
    sound(Constants::SOUND_INTRO_PANEL);
}

void StarsMediator::closeStars() {
    sound(Constants::SOUND_CANCEL);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_STARS_PANEL_CLOSE, nullptr);
    if (view) view->hideStars();
}

void StarsMediator::redeem() {
    if (!view || !view->isShown() || !charged_) return;
    auto& bus = SignalsManager::getInstance();
    if (!playAllowsThunderbolt()) {
        // Nothing is spent on a character already won, or once its typing has closed.
        engine::Log::line("[THUNDERBOLT] redeem refused: no name is being typed");
        view->hideStars();
        bus.dispatchSignal(SignalsManager::ON_STARS_PANEL_CLOSE, nullptr);
        return;
    }
    auto& korvo = KorvoController::getInstance();
    showRecharging();
    view->hideVideoRewardButton();
    if (lightningVideoRewardUses != maxVideoRecharges) korvo.AskRewardVideo();
    chargeTimeBeforeRedeem_ = chargeTime_;
    chargeTime_ = chargeTimeAt(engine::Time::wallMilliseconds());
    // The charge time is stored with the win it pays for (the player's row is written in the win's
    // transaction): an app ended while the name is being written keeps both its thunderbolt and
    // its character unsolved, instead of a spent thunderbolt and no win.
    User::getInstance().getUserModel().lightningCounter = static_cast<double>(chargeTime_);
    startCountdown();
    korvo.AskRewardVideo();
    // The name in the names language, as the character's row would carry it, without a read that
    // could fail once the thunderbolt is spent.
    const std::string label = XMLDataModel::getInstance().getLabel(User::getInstance().currentCharacterID);
    bus.dispatchSignal(SignalsManager::ON_REDEEM, Payload{{"id", "redeem"}, {"character_label", label}});
    bus.dispatchSignal(SignalsManager::ON_USER_CONSUME, Payload{});
    view->hideStars();
    bus.dispatchSignal(SignalsManager::ON_STARS_PANEL_CLOSE, nullptr);
}

void StarsMediator::settleRedeem(bool booked) {
    if (!chargeTimeBeforeRedeem_) return;
    const std::int64_t before = *std::exchange(chargeTimeBeforeRedeem_, std::nullopt);
    if (booked) return;
    chargeTime_ = before;
    User::getInstance().getUserModel().lightningCounter = static_cast<double>(before);
    stopCountdown();
    showCharged();
    engine::Log::line("[THUNDERBOLT] its win was not booked; the thunderbolt is charged again");
}

void StarsMediator::playVideo() {
    if (charged_ || lightningVideoRewardUses >= maxVideoRecharges) return;
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_SHOW,
                                                 Payload{{"text", Assets::getInstance().getText("gameplay_loading")}});
    KorvoController::getInstance().playRewardVideo(Constants::REWARD_TYPE_THUNDERBOLT);
}

void StarsMediator::onRewardVideoSuccess(const Payload*) {
    if (lightningVideoRewardUses >= maxVideoRecharges) return;
    Constants::isVideoRewardCached = true;
    if (view) view->showVideoRewardButton();
}

void StarsMediator::onRewardVideoFail(const Payload*) {
    if (view) view->hideVideoRewardButton();
}

void StarsMediator::onRewardVideoFinished(const Payload* payload) {
    hideLightbox();
    if (!payload || payload->text("type") != Constants::REWARD_TYPE_THUNDERBOLT) return;
    if (charged_ || lightningVideoRewardUses >= maxVideoRecharges) {
        engine::Log::line("[THUNDERBOLT] a video reward with no recharge to give");
        return;
    }
    ++lightningVideoRewardUses;
    Constants::isVideoRewardCached = false;
    // The recharge is held in memory only: the stored charge time stays, so a restart shows
    // the countdown of the last use again.
    showCharged();
    stopCountdown();
    if (view) view->hideVideoRewardButton();
    storeVideoRecharges();
    KorvoController::getInstance().AskRewardVideo();
}

void StarsMediator::onInterstitialFinished(const Payload*) { hideLightbox(); }

void StarsMediator::storeVideoRecharges() {
    TWDataBase::getInstance().updateUserProperty("lightningVideoRewardUses",
                                                 static_cast<double>(lightningVideoRewardUses));
}

// The countdown: a frame listener on the view while the thunderbolt recharges, at work about
// once a second.

void StarsMediator::startCountdown() {
    if (!view || countdown_) return;
    countdown_ = view->listen(engine::EventType::EnterFrame, [this](engine::Event&) { onFrame(); });
}

void StarsMediator::stopCountdown() { countdown_.reset(); }

void StarsMediator::onFrame() {
    const std::int64_t now = engine::Time::getTimer();
    if (tickStamp_ == -1) {
        tickStamp_ = now;
        return;
    }
    if (now - tickStamp_ < 1000) return;
    tickStamp_ = -1;
    tick();
}

void StarsMediator::tick() {
    const std::int64_t remaining = secondsLeft(chargeTime_, engine::Time::wallMilliseconds());
    if (remaining > 0) {
        view->updateCounter(counterOf(remaining));
        return;
    }
    showCharged();
    stopCountdown();
    // A count of 1 carries over into the next cycle; only a spent pair starts afresh.
    if (lightningVideoRewardUses == maxVideoRecharges) lightningVideoRewardUses = 0;
    storeVideoRecharges();
}

}  // namespace brellmoor
