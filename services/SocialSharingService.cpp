// SocialSharingService: the journalled calls of the two sharing extensions and their reports, each
// on a later frame.
#include "services/SocialSharingService.hpp"

#include <cstdio>
#include <memory>

#include "engine/core/Singletons.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "services/ServiceContext.hpp"

namespace services {

namespace {
// The player's friends as the service answers a friends request.
const std::vector<SocialSharingService::Friend>& friendsOfThePlayer() {
    static const std::vector<SocialSharingService::Friend> friends = {{"Maren Holt", "100004211873"},
                                                                      {"Teodor Vance", "100009377120"}};
    return friends;
}

// The picture as a journal value: its size and a digest of its pixels (FNV-1a over the 0xAARRGGBB
// values, 16 hex digits), so a test can tell which picture a share carried.
nlohmann::ordered_json pictureOf(const engine::BitmapData& image) {
    // Each step mixes in a whole 32-bit pixel, not single bytes, so a byte-wise FNV-1a tool gives
    // another digest for the same picture. The unsigned product wraps modulo 2^64, as the hash
    // needs. An image without pixels yields the start value.
    std::uint64_t digest = 14695981039346656037ull;
    for (std::uint32_t pixel : image.pixels()) digest = (digest ^ pixel) * 1099511628211ull;
    // Sixteen digits and the closing null: the format pads with zeros, and a 64-bit value never
    // needs more.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return {{"width", image.width()}, {"height", image.height()}, {"digest", hex}};
}

const ServiceSettings& settings() { return ServiceContext::settings(); }

// The report of a share's "shareResult".
template <class Report>
Report endOf(const std::string& result, Report posted, Report cancelled, Report failed) {
    // Texts other than these two, a misspelt one included, count as posted. "none" does not get
    // this far, since reportEnd() returns before delivering it.
    if (result == "cancelled") return cancelled;
    if (result == "failed") return failed;
    return posted;
}
}  // namespace

// The setting is read once, at construction. Starting out authenticated does not begin the logout
// wait; that happens in initFacebook().
SocialSharingService::SocialSharingService() : authenticated_(settings().getBool("facebookLoggedIn", false)) {}

SocialSharingService& SocialSharingService::get() { return engine::SingletonSlot<SocialSharingService>::get(); }

bool SocialSharingService::isSupported() { return settings().getBool("socialSupported", true); }

const char* SocialSharingService::kindOf(SheetReport report) {
    switch (report) {
        case SheetReport::Finished: return "finished";
        case SheetReport::Cancelled: return "cancelled";
        // Leaves the switch for the shared return, which also answers for a value outside the
        // enum.
        case SheetReport::Failed: break;
    }
    return "failed";
}

// The list moves into the closure, so it outlives this call. The handler is looked up at delivery:
// one subscribed in the meantime gets the report, and with none subscribed it is dropped.
void SocialSharingService::reportFacebook(FacebookReport report, std::vector<Friend> friends) {
    later_.nextFrame([this, report, friends = std::move(friends)] {
        if (facebookHandler_) facebookHandler_(report, friends);
    });
}

void SocialSharingService::reportEnd(std::function<void(const std::string& result)> deliver) {
    const std::string result = settings().shareResult();
    if (result == "none") return;
    // Runs no times for a skipped end and twice for a repeated one. Each delivery holds its own
    // copies of deliver and result, so the outcome is the one set when the share began.
    for (int i = settings().answerCount("shareEnd"); i > 0; --i) {
        later_.afterSeconds(settings().getNumber("shareSeconds", 0.0), [deliver, result] { deliver(result); });
    }
}

// Shared by both ways into a session, a login and a setup with the player already authenticated,
// so the logout wait starts from either.
void SocialSharingService::becomeAuthenticated() {
    authenticated_ = true;
    // Zero seconds is a valid wait, so a missing key has to be told apart here: without it the
    // session does not end by itself.
    if (!settings().has("facebookLogoutSeconds")) return;
    later_.afterSeconds(settings().getNumber("facebookLogoutSeconds", 0.0), [this] {
        // Cleared before the handler runs, so a handler that asks isFacebookAuthenticated()
        // already sees the logged-out state.
        authenticated_ = false;
        if (facebookHandler_) facebookHandler_(FacebookReport::LoggedOut, {});
    });
}

void SocialSharingService::create() { ServiceContext::journal().record(name, "create"); }

bool SocialSharingService::isFacebookSupported() const { return settings().getBool("facebookSupported", true); }

void SocialSharingService::initFacebook(const std::string& appId, const std::string& second) {
    ServiceContext::journal().record(name, "initFacebook", {{"appId", appId}, {"second", second}});
    // shareDialog() and a successful authenticate() depend on this flag, so initFacebook() must
    // come before them.
    facebookReady_ = isFacebookSupported();
    if (facebookReady_ && authenticated_) becomeAuthenticated();
}

bool SocialSharingService::shareDialog(const std::string& dialogName, const std::string& caption,
                                       const std::string& picture) {
    const bool opens = facebookReady_ && settings().getBool("facebookDialogOpens", true);
    // Recorded before the early return, so a dialog that could not open also leaves a line, with
    // "opens" false.
    ServiceContext::journal().record(
        name, "shareDialog", {{"name", dialogName}, {"caption", caption}, {"picture", picture}, {"opens", opens}});
    if (!opens) return false;
    reportEnd([this](const std::string& result) {
        if (!facebookHandler_) return;
        facebookHandler_(endOf(result, FacebookReport::DialogFinished, FacebookReport::DialogCancelled,
                               FacebookReport::DialogFailed),
                         {});
    });
    return true;
}

void SocialSharingService::authenticate(const std::string& permission) {
    const std::string answer = settings().getString("facebookLogin", "loggedIn");
    ServiceContext::journal().record(name, "authenticate", {{"permission", permission}, {"answer", answer}});
    // Tested before the setup flag: a "cancelled" answer reports a cancelled login even when
    // Facebook is not set up. After that, an unknown answer or a missing setup is a failed login.
    if (answer == "cancelled") return reportFacebook(FacebookReport::LoginCancelled);
    if (answer != "loggedIn" || !facebookReady_) return reportFacebook(FacebookReport::LoginFailed);
    // The state changes with the report and not at the call, so a player who was logged out stays
    // so until the later frame. It is set before the handler runs, which may then request friends
    // at once.
    later_.nextFrame([this] {
        becomeAuthenticated();
        if (facebookHandler_) facebookHandler_(FacebookReport::LoggedIn, {});
    });
}

void SocialSharingService::requestFriends() {
    // Needs the session as it stands now: a request made right after a first authenticate(),
    // before its report, fails.
    const bool answered = authenticated_ && settings().getString("friendsResult", "answered") == "answered";
    // The answer's names and ids are the player's friends' own: the journal keeps only how many.
    ServiceContext::journal().record(name, "requestFriends",
                                     {{"answered", answered}, {"friends", answered ? friendsOfThePlayer().size() : 0}});
    if (!answered) return reportFacebook(FacebookReport::RequestFailed);
    reportFacebook(FacebookReport::RequestResponse, friendsOfThePlayer());
}

bool SocialSharingService::isTweetSheetAvailable() const { return settings().getBool("tweetSheetAvailable", true); }

bool SocialSharingService::showTweetSheet(const std::string& text, const engine::BitmapData& image) {
    const bool opens = isTweetSheetAvailable();
    ServiceContext::journal().record(name, "showTweetSheet",
                                     {{"text", text}, {"image", pictureOf(image)}, {"opens", opens}});
    if (!opens) return false;
    // The caller may change or release its image while the sheet is open. Holding the copy by
    // shared pointer lets the closure be copied for a repeated end without copying the pixels
    // again.
    auto copy = std::make_shared<const engine::BitmapData>(image);
    reportEnd([this, copy](const std::string& result) {
        // Written at each reported end, with or without a subscriber. The digest is taken afresh
        // from the kept copy, so it can be compared with the one recorded when the sheet opened.
        ServiceContext::journal().record(name, "tweetSheetEnded", {{"result", result}, {"image", pictureOf(*copy)}});
        if (sheetHandler_)
            sheetHandler_(endOf(result, SheetReport::Finished, SheetReport::Cancelled, SheetReport::Failed));
    });
    return true;
}

bool SocialSharingService::isInstagramInstalled() const { return settings().instagramInstalled(); }

void SocialSharingService::shareImage(const engine::BitmapData& image, const std::string& caption) {
    const bool installed = isInstagramInstalled();
    ServiceContext::journal().record(name, "shareImage",
                                     {{"caption", caption}, {"image", pictureOf(image)}, {"installed", installed}});
    if (!installed) {
        // This failure bypasses reportEnd(), so "shareResult", "shareSeconds" and the skip and
        // repeat lists have no effect on it.
        later_.nextFrame([this] {
            if (instagramHandler_) instagramHandler_(InstagramReport::Failed);
        });
        return;
    }
    auto copy = std::make_shared<const engine::BitmapData>(image);
    // With "none" or a skipped "shareEnd" this closure does not run, so the journal shows the
    // shareImage call without an imageShareEnded line.
    reportEnd([this, copy](const std::string& result) {
        ServiceContext::journal().record(name, "imageShareEnded", {{"result", result}, {"image", pictureOf(*copy)}});
        if (instagramHandler_) {
            instagramHandler_(
                endOf(result, InstagramReport::Shared, InstagramReport::Cancelled, InstagramReport::Failed));
        }
    });
}

}  // namespace services
