// PublisherService: the journalled calls and their reports, each on a later frame.
#include "services/PublisherService.hpp"

#include "engine/core/Singletons.hpp"
#include "services/ServiceContext.hpp"

namespace services {

namespace {
// Plays adverts, push messages and the more-apps screen from settings, journalling each request
// and reporting through two handlers on later frames. Single reports go through report(); anything
// that is shown goes through showAdvert, which pairs a Started report with its Finished ones.
// Nothing here tracks whether an advert is running, so overlapping requests each send their own
// reports.
constexpr const char* REWARD_VIDEO = "RewardVideo";
constexpr const char* MORE_APPS = "MoreApps";
constexpr double MORE_APPS_SECONDS = 2.0;
constexpr double INTERSTITIAL_SECONDS = 1.0;
}  // namespace

PublisherService& PublisherService::get() { return engine::SingletonSlot<PublisherService>::get(); }

bool PublisherService::isSupported() { return ServiceContext::settings().getBool("publisherSupported", true); }

// The handler is read at delivery, not here; if none is set by then, the report is lost.
void PublisherService::report(AdReport report) {
    later_.nextFrame([this, report = std::move(report)] {
        if (adHandler_) adHandler_(report);
    });
}

// Started comes on the next frame and Finished `seconds` after this call, never before Started,
// since it is queued later and due no earlier. `ends` sets the number of Finished reports: 0
// leaves the advert without an end, 2 sends both on the same frame.
void PublisherService::showAdvert(const std::string& adType, double seconds, std::string reason,
                                  std::optional<nlohmann::json> reward, int ends) {
    report({AdReport::Kind::Started, adType, "", std::nullopt});
    for (int i = 0; i < ends; ++i) {
        later_.afterSeconds(seconds, [this, adType, reason, reward] {
            if (adHandler_) adHandler_({AdReport::Kind::Finished, adType, reason, reward});
        });
    }
}

void PublisherService::init(const std::string& pushSenderId) {
    ServiceContext::journal().record(name, "init", {ServiceJournal::secret("pushSenderId", pushSenderId)});
    const ServiceSettings& settings = ServiceContext::settings();
    if (settings.has("pushMessage")) {
        nlohmann::json message = ServiceSettings::parseJson(settings.getString("pushMessage", "{}"));
        later_.nextFrame([this, message] {
            // Text that does not parse yields a discarded value, which is dropped here instead of
            // reaching the handler.
            if (responseHandler_ && !message.is_discarded()) responseHandler_(message);
        });
    }
    if (settings.has("interstitialSeconds")) {
        // The timer only starts the advert. With a setting of 5, showAdvert runs at about 5 s,
        // Started follows one frame later and Finished at about 6 s. It happens once per init()
        // call.
        later_.afterSeconds(settings.getNumber("interstitialSeconds", 0.0),
                            [this] { showAdvert("Interstitial", INTERSTITIAL_SECONDS, "close", std::nullopt); });
    }
}

void PublisherService::sendAppEvent(const std::string& event, const nlohmann::ordered_json& parameters) {
    ServiceContext::journal().record(name, "appEvent", {{"event", event}, {"parameters", parameters}});
    // Every event is journalled, but only this one has an answer.
    if (event != "requestRewardVideo") return;
    const ServiceSettings& settings = ServiceContext::settings();
    auto kind = settings.videoAvailable() ? AdReport::Kind::Available : AdReport::Kind::NotAvailable;
    for (int i = settings.answerCount("videoAvailability"); i > 0; --i) report({kind, REWARD_VIDEO, "", std::nullopt});
}

void PublisherService::playRewardVideo() {
    const ServiceSettings& settings = ServiceContext::settings();
    const std::string result = settings.getString("videoResult", "rewarded");
    ServiceContext::journal().record(name, "playRewardVideo", {{"result", result}});
    const int ends = settings.answerCount("videoEnd");
    // A failed video never starts: the handler gets NotAvailable with no Started or Finished,
    // still repeated or skipped by the "videoEnd" count.
    if (result == "failed") {
        for (int i = 0; i < ends; ++i) report({AdReport::Kind::NotAvailable, REWARD_VIDEO, "", std::nullopt});
        return;
    }
    std::optional<nlohmann::json> reward;
    // Only "rewarded" carries a reward. "dismissed" ends with reason "dismiss" and none; any other
    // text except "failed" ends as "complete", also without one, so the handler must look at the
    // reward and not just the reason.
    if (result == "rewarded") reward = nlohmann::json{{"amount", 1}};
    showAdvert(REWARD_VIDEO, settings.videoSeconds(), result == "dismissed" ? "dismiss" : "complete", reward, ends);
}

void PublisherService::requestMoreApps() {
    ServiceContext::journal().record(name, "requestMoreApps");
    bool available = ServiceContext::settings().getBool("moreAppsAvailable", true);
    report({available ? AdReport::Kind::Available : AdReport::Kind::NotAvailable, MORE_APPS, "", std::nullopt});
}

void PublisherService::showMoreApps() {
    ServiceContext::journal().record(name, "showMoreApps");
    // Uses the same Started and Finished pair as an advert, told apart by its type.
    showAdvert(MORE_APPS, MORE_APPS_SECONDS, "close", std::nullopt);
}

}  // namespace services
