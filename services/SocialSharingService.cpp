// Stand-in for the social-sharing extension's set-up: initialised with the app's identifier;
#include "SocialSharingService.hpp"

#include "ServiceContext.hpp"
#include "graphics/BitmapData.hpp"

namespace services {

namespace {
bool share(const char* call, const engine::BitmapData& capture, std::vector<JournalArg> args) {
    args.insert(args.begin(), {"capture", {{"width", capture.width()}, {"height", capture.height()}}});
    ServiceContext::journal().record(SocialSharingService::name, call, args);
    return ServiceContext::settings().getBool("shareSucceeds", true);
}
}  // namespace

bool SocialSharingService::isSupported() { return ServiceContext::settings().getBool("socialSupported", true); }

void SocialSharingService::initialize(const std::string& appId) {
    ServiceContext::journal().record(name, "initialize", {{"appId", appId}});
}

bool SocialSharingService::isFacebookLoggedIn() { return ServiceContext::settings().getBool("facebookLoggedIn", false); }

}  // namespace services

namespace services {

bool SocialSharingService::shareGridFacebook(const engine::BitmapData& capture) {
    return share("shareGridFacebook", capture, {});
}

bool SocialSharingService::askForHelpCharacterFacebook(const engine::BitmapData& capture, bool solved,
                                                       const std::string& characterNumber) {
    return share("askForHelpCharacterFacebook", capture, {{"solved", solved}, {"characterNumber", characterNumber}});
}

bool SocialSharingService::shareGridTwitter(const engine::BitmapData& capture) {
    return share("shareGridTwitter", capture, {});
}

bool SocialSharingService::askForHelpCharacterTwitter(const engine::BitmapData& capture, bool solved) {
    return share("askForHelpCharacterTwitter", capture, {{"solved", solved}});
}

bool SocialSharingService::askForHelpCharacterInstagram(const engine::BitmapData& capture) {
    return share("askForHelpCharacterInstagram", capture, {});
}

}  // namespace services
