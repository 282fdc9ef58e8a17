// Stand-in for the publisher's advertising and app-event service: every call is journalled and
// every report comes on a later frame, as services.json sets it.
//
// Settings read: "publisherSupported" (true), "videoAvailable" (true), "videoSeconds" (3),
// "videoResult" ("rewarded", "noReward", "dismissed" or "failed"), "moreAppsAvailable" (true),
// "interstitialSeconds" (when set, the service shows an interstitial of 1 s that long after its
// start) and "pushMessage" (a JSON text: when set, the notification that opened the app, reported after
// the start). "skipAnswers" and "repeatAnswers" (ServiceSettings::answerCount) may name
// "videoAvailability" (the report answering a rewarded-video request) and "videoEnd" (a played
// video's end, or its failure).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/LaterDelivery.hpp"

namespace services {

class PublisherService {
public:
    static constexpr const char* name = "publisher";

    struct AdReport {
        enum class Kind { Available, NotAvailable, Started, Finished };
        Kind kind = Kind::Available;
        // As the service writes it, e.g. "RewardVideo", "MoreApps", "Interstitial".
        std::string adType;
        // Finished only: "dismiss" for a video the player dismissed.
        std::string reason;
        // Finished only: present when the video earned its reward.
        std::optional<nlohmann::json> reward;
    };
    using AdHandler = std::function<void(const AdReport&)>;
    using ResponseHandler = std::function<void(const nlohmann::json&)>;

    // The one stand-in, made on first use.
    static PublisherService& get();
    static bool isSupported();

    // Reports go only to what is subscribed: an unsubscribed service answers nobody.
    void onAdReport(AdHandler handler) { adHandler_ = std::move(handler); }
    void onResponseReceived(ResponseHandler handler) { responseHandler_ = std::move(handler); }
    void onAppEventResponse(ResponseHandler handler) { appEventHandler_ = std::move(handler); }

    // Registers the device for push messages with the sender number.
    void init(const std::string& pushSenderId);
    // A custom app event with its parameters as one JSON object (or null when it has none).
    // "requestRewardVideo" is answered with an availability report for a rewarded video.
    void sendAppEvent(const std::string& event, const nlohmann::ordered_json& parameters);
    // Plays the rewarded video last reported available.
    void playRewardVideo();
    // Asks for the more-apps offer; answered with an availability report.
    void requestMoreApps();
    void showMoreApps();

    int pendingReports() const { return later_.pending(); }

private:
    void report(AdReport report);
    // Started now, finished after `seconds` (reported `ends` times).
    void showAdvert(const std::string& adType, double seconds, std::string reason, std::optional<nlohmann::json> reward,
                    int ends = 1);

    AdHandler adHandler_;
    ResponseHandler responseHandler_;
    ResponseHandler appEventHandler_;
    LaterDelivery later_;
};

}  // namespace services
