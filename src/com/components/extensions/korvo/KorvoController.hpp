// The game's one link to the publisher's service: rewarded videos, app events, the more-apps page,
// and the adverts the service shows by itself (so that the music can stop meanwhile).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tween/DelayedCall.hpp"
#include "services/PublisherService.hpp"
#include "src/com/mediator/Mediator.hpp"

namespace brellmoor {

class KorvoController : public Mediator {
    class SingletonEnforcer {
        friend class KorvoController;
        SingletonEnforcer() = default;
    };

public:
    static inline const std::string STATUS_ASK_REWARD_VIDEO = "STATUS_ASK_REWARD_VIDEO";
    static inline const std::string STATUS_PLAY_REWARD_VIDEO = "STATUS_PLAY_REWARD_VIDEO";
    // The push-messaging sender number: a setting of the build, a placeholder here.
    static inline const std::string GCM_PROJECT_ID = "000000000000";
    static constexpr int REWARD_AMOUNT = 15;
    // A video request the service has not answered by then is taken as answered "not available":
    // a real service may never answer, and the player's loading message must not stay for ever.
    static constexpr double answerTimeoutSeconds = 10.0;

    explicit KorvoController(SingletonEnforcer);
    ~KorvoController() override;
    static KorvoController& getInstance();

    // Asks whether a rewarded video is available: ON_KORVO_REWARD_VIDEO_SUCCESS or _FAIL later.
    void AskRewardVideo();
    // The player asked to watch one; its end comes as ON_KORVO_REWARD_VIDEO_FINISHED, or as
    // ON_LIGHTBOX_HIDE when it ends without a reward.
    void playRewardVideo(const std::string& rewardType);

    void sendEventLevelStart(const std::string& characterId);
    void sendEventLevelFailed(const std::string& characterId);
    void sendEventLevelComplete(const std::string& characterId);
    // "milestoneAchieved" named after the new level's title, upper-cased.
    void sendEventLevelUnlocked(int level);
    void sendEventWalletUpdate(const nlohmann::ordered_json& wallet);
    // Opens the publisher's more-apps page once the service has it.
    void requestMoreApps();

    const std::string& status() const { return status_; }
    const std::optional<std::string>& currentRewardType() const { return currentRewardType_; }
    // A video played for the player is on screen: its end (or failure) has not been reported yet.
    bool isVideoShowing() const { return videoShown_; }

private:
    using AdReport = services::PublisherService::AdReport;
    // Why a "requestRewardVideo" was sent, and so what its availability answer is for.
    enum class Purpose { Ask, Play };
    struct Awaited {
        std::uint64_t id;
        Purpose purpose;
        engine::DelayedCall timeout;
    };

    void onKorvoAdEvent(const AdReport& report);
    void onResponseReceivedEvent(const nlohmann::json& response);
    void onAppEventResponse(const nlohmann::json& response);
    void onAvailable(const std::string& adType);
    void onNotAvailable(const std::string& adType);
    void onStarted();
    void onFinished(const AdReport& report);
    void rewardEnd();
    void requestVideo(Purpose purpose, const nlohmann::ordered_json& parameters);
    // The purpose of the oldest request still unanswered; without one, the request state's, but
    // never Play: a video plays only for a play request that waits for its answer.
    std::optional<Purpose> takeAnswerPurpose();
    // A request unanswered for answerTimeoutSeconds: given up, as if the service had none.
    void onAnswerTimeout(std::uint64_t id);
    // What "not available" means for a request of this purpose.
    void noVideoFor(Purpose purpose);
    bool playersVideoPending() const;
    std::optional<Purpose> statusPurpose() const;
    void hideLightbox();
    void send(const std::string& id);

    services::PublisherService& service_;
    const bool supported_;
    std::string status_;
    std::optional<std::string> currentRewardType_;
    // The service answers each request in turn; a panel asking while the player's video request
    // still waits for its answer must not turn that answer into a mere announcement (and leave the
    // loading message up), nor an ask's answer start a second video.
    std::deque<Awaited> awaitedAnswers_;
    std::uint64_t nextRequestId_ = 0;
    // A video played for the player that has not ended yet: its failure or end is the player's,
    // whatever was asked meanwhile. Its reward is granted once, at its first end.
    bool videoShown_ = false;
    // With no service to answer, a play request still ends on a later frame.
    engine::DelayedCall unansweredPlay_;
};

}  // namespace brellmoor
