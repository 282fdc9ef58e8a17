// KorvoController: the request state, the service's reports turned into bus signals, and the app events.
#include "src/com/components/extensions/korvo/KorvoController.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

namespace {
std::string lowerCase(std::string text) {
    // Taking unsigned char matters: std::tolower is undefined for a negative value other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

KorvoController& KorvoController::getInstance() {
    return engine::SingletonSlot<KorvoController>::get(SingletonEnforcer{});
}

// Requests are queued in awaitedAnswers_, reports take them off from the front, and the outcome
// leaves as bus signals. The handlers are set before init, so a report made during it is heard. On
// a device without support none is set.
KorvoController::KorvoController(SingletonEnforcer)
    : service_(services::PublisherService::get()), supported_(services::PublisherService::isSupported()) {
    if (!supported_) return;
    service_.onAdReport([this](const AdReport& report) { onKorvoAdEvent(report); });
    service_.onResponseReceived([this](const nlohmann::json& response) { onResponseReceivedEvent(response); });
    service_.onAppEventResponse([this](const nlohmann::json& response) { onAppEventResponse(response); });
    service_.init(GCM_PROJECT_ID);
}

KorvoController::~KorvoController() = default;

// The answer comes back as ON_KORVO_REWARD_VIDEO_SUCCESS or ON_KORVO_REWARD_VIDEO_FAIL; without
// support neither is sent.
void KorvoController::AskRewardVideo() {
    status_ = STATUS_ASK_REWARD_VIDEO;
    requestVideo(Purpose::Ask, nullptr);
}

void KorvoController::playRewardVideo(const std::string& rewardType) {
    // A second tap before the first video has ended would play a second video and grant its reward
    // again; the player's one video is already on its way, and its end takes the lightbox down.
    if (playersVideoPending()) {
        engine::Log::line("[KORVO] a rewarded video is already on its way: the second request is dropped");
        return;
    }
    // Set only past the check: a dropped second request must not change the reward type the first
    // video will pay.
    status_ = STATUS_PLAY_REWARD_VIDEO;
    currentRewardType_ = rewardType;
    requestVideo(Purpose::Play, nullptr);
    // No report ever comes back from a service the device lacks: the lightbox must not stay up.
    if (!supported_) {
        unansweredPlay_ = engine::DelayedCall(0.0, [this] { hideLightbox(); });
    }
}

// The entry is queued before the event is sent, so an answer given inside sendAppEvent finds it.
// The timeout carries the id and not a position, because the queue shifts as answers are taken.
void KorvoController::requestVideo(Purpose purpose, const nlohmann::ordered_json& parameters) {
    // A service the device lacks answers nothing, so nothing is awaited.
    if (supported_) {
        const std::uint64_t id = nextRequestId_++;
        engine::DelayedCall timeout(answerTimeoutSeconds, [this, id] { onAnswerTimeout(id); });
        awaitedAnswers_.push_back({id, purpose, std::move(timeout)});
    }
    service_.sendAppEvent("requestRewardVideo", parameters);
}

// Covers both halves of the player's video: the queued request until it is answered, then
// videoShown_ until it ends.
bool KorvoController::playersVideoPending() const {
    return videoShown_ || std::any_of(awaitedAnswers_.begin(), awaitedAnswers_.end(),
                                      [](const Awaited& awaited) { return awaited.purpose == Purpose::Play; });
}

// Answers are matched by order, the oldest request first. With an Ask and then a Play waiting, the
// first available report sends the success signal and the second one plays the video.
std::optional<KorvoController::Purpose> KorvoController::takeAnswerPurpose() {
    if (awaitedAnswers_.empty()) {
        // An answer nothing waits for: one given up on, or the same answer sent again.
        const std::optional<Purpose> purpose = statusPurpose();
        // A leftover Play becomes nothing, so a stale answer cannot start a video or hide the
        // lightbox; a leftover Ask still passes, as it leads only to a signal.
        return purpose == Purpose::Play ? std::nullopt : purpose;
    }
    // Its timeout goes with it.
    const Purpose purpose = awaitedAnswers_.front().purpose;
    awaitedAnswers_.pop_front();
    return purpose;
}

void KorvoController::onAnswerTimeout(std::uint64_t id) {
    auto it = std::find_if(awaitedAnswers_.begin(), awaitedAnswers_.end(),
                           [id](const Awaited& awaited) { return awaited.id == id; });
    if (it == awaitedAnswers_.end()) return;
    const Purpose purpose = it->purpose;
    // The erase destroys the entry together with the timeout that is running, so the purpose is
    // copied first and nothing of the entry is read after it.
    awaitedAnswers_.erase(it);
    engine::Log::line("[KORVO] no answer to a rewarded-video request after " +
                      std::to_string(static_cast<int>(answerTimeoutSeconds)) + " s: taken as not available");
    noVideoFor(purpose);
}

void KorvoController::noVideoFor(Purpose purpose) {
    if (purpose == Purpose::Ask) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_KORVO_REWARD_VIDEO_FAIL, nullptr);
    } else {
        hideLightbox();
    }
}

// Reflects the latest request, not the one being answered, so it is the fallback where no queued
// entry applies.
std::optional<KorvoController::Purpose> KorvoController::statusPurpose() const {
    if (status_ == STATUS_ASK_REWARD_VIDEO) return Purpose::Ask;
    if (status_ == STATUS_PLAY_REWARD_VIDEO) return Purpose::Play;
    return std::nullopt;
}

void KorvoController::onKorvoAdEvent(const AdReport& report) {
    switch (report.kind) {
        case AdReport::Kind::Available: onAvailable(lowerCase(report.adType)); break;
        case AdReport::Kind::NotAvailable: onNotAvailable(lowerCase(report.adType)); break;
        case AdReport::Kind::Started: onStarted(); break;
        case AdReport::Kind::Finished: onFinished(report); break;
    }
}

void KorvoController::onAvailable(const std::string& adType) {
    if (adType == "moreapps") {
        service_.showMoreApps();
    } else if (adType == "rewardvideo") {
        // The answer is taken off the queue even while a video is showing, or later answers would
        // be matched to the wrong requests.
        const std::optional<Purpose> purpose = takeAnswerPurpose();
        if (purpose == Purpose::Ask) {
            Payload payload{{"type", currentRewardType_ ? PayloadValue(*currentRewardType_) : PayloadValue(nullptr)}};
            SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, payload);
        } else if (purpose == Purpose::Play && videoShown_) {
            engine::Log::line("[KORVO] a video is already showing for the player: no second one");
        } else if (purpose == Purpose::Play) {
            // Set before the video starts: the request has left the queue, and from here this flag
            // makes playersVideoPending refuse a second tap.
            videoShown_ = true;
            service_.playRewardVideo();
        }
    }
}

// While a video shows, a missing rewarded video counts as its failure and the queue is not
// touched. With no purpose found, nothing is sent.
void KorvoController::onNotAvailable(const std::string& adType) {
    std::optional<Purpose> purpose;
    if (adType != "rewardvideo") {
        // Any other offer missing is judged by the request state alone.
        purpose = statusPurpose();
    } else if (videoShown_) {
        // The video the player is watching failed.
        videoShown_ = false;
        purpose = Purpose::Play;
    } else {
        purpose = takeAnswerPurpose();
    }
    if (purpose) noVideoFor(*purpose);
}

void KorvoController::onStarted() {
    const bool playersVideo = videoShown_ || status_ == STATUS_PLAY_REWARD_VIDEO;
    send(playersVideo ? SignalsManager::ON_KORVO_REWARD_VIDEO_STARTED : SignalsManager::ON_KORVO_INTERSTITIAL_STARTED);
}

void KorvoController::onFinished(const AdReport& report) {
    if (lowerCase(report.adType) != "rewardvideo") {
        send(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED);
        return;
    }
    // The player's own video ends here even when a panel has asked for the next one meanwhile.
    const bool shown = videoShown_;
    const bool playersVideo = shown || status_ == STATUS_PLAY_REWARD_VIDEO;
    // Cleared before any signal goes out, so a listener may ask for the next video at once, and
    // the same end sent twice finds shown false and pays nothing.
    videoShown_ = false;
    // A dismissal is tested first, so it grants nothing even if the report also carries a reward.
    if (report.reason == "dismiss") {
        send(SignalsManager::ON_KORVO_INTERSTITIAL_FINISHED);
        if (playersVideo) hideLightbox();
    } else if (report.reward && !shown) {
        // Only a video played for the player earns, and only once: an end sent again grants nothing.
        engine::Log::line("[KORVO] the reward of a video not showing for the player, dropped");
    } else if (report.reward) {
        rewardEnd();
    } else if (playersVideo) {
        hideLightbox();
    }
}

// Sends no ON_LIGHTBOX_HIDE itself, unlike the other ends of the player's video.
void KorvoController::rewardEnd() {
    Payload finished{{"type", currentRewardType_ ? PayloadValue(*currentRewardType_) : PayloadValue(nullptr)},
                     {"amount", REWARD_AMOUNT}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, finished);
    // Back to asking, so a later end or failure is no longer taken for the player's video, and the
    // next video is requested ahead of time.
    status_ = STATUS_ASK_REWARD_VIDEO;
    if (currentRewardType_) requestVideo(Purpose::Ask, {{"rewardType", *currentRewardType_}});
    else requestVideo(Purpose::Ask, nullptr);
}

void KorvoController::hideLightbox() {
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_HIDE, Payload{});
}

void KorvoController::send(const std::string& id) { SignalsManager::getInstance().dispatchSignal(id, nullptr); }

void KorvoController::onResponseReceivedEvent(const nlohmann::json& response) {
    if (!response.is_object()) return;
    // The fields may sit under data.eventData or at the top level. The contains checks come first
    // because [] on a const json requires the key to exist.
    const nlohmann::json& eventData =
        response.contains("data") && response["data"].is_object() && response["data"].contains("eventData")
            ? response["data"]["eventData"]
            : response;
    // value() throws on anything but an object.
    if (!eventData.is_object()) return;
    // A push message grants nothing: its reward is only noted.
    engine::Log::line("[KORVO] push currencyId " + eventData.value("currencyId", nlohmann::json()).dump() + " reward " +
                      eventData.value("reward", nlohmann::json()).dump() + " currencyName " +
                      eventData.value("currencyName", nlohmann::json()).dump());
}

void KorvoController::onAppEventResponse(const nlohmann::json& response) {
    engine::Log::line("[KORVO] app event response " + response.dump());
}

void KorvoController::sendEventLevelStart(const std::string& characterId) {
    service_.sendAppEvent("levelStart", {{"level", characterId}});
}

void KorvoController::sendEventLevelFailed(const std::string& characterId) {
    service_.sendAppEvent("levelFailed", {{"level", characterId}});
}

void KorvoController::sendEventLevelComplete(const std::string& characterId) {
    service_.sendAppEvent("levelComplete", {{"level", characterId}});
}

// The milestone is named by the level's title in upper case, not by its number.
void KorvoController::sendEventLevelUnlocked(int level) {
    std::string title = Constants::levelTitle(level);
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    service_.sendAppEvent("milestoneAchieved", {{"name", title}});
}

void KorvoController::sendEventWalletUpdate(const nlohmann::ordered_json& wallet) {
    service_.sendAppEvent("walletUpdate", wallet);
}

// Nothing is queued or timed for this: an available report of type moreapps makes onAvailable show
// the offers.
void KorvoController::requestMoreApps() { service_.requestMoreApps(); }

}  // namespace brellmoor
