// Stand-in for the social-sharing extension's set-up: initialised with the app's identifier;
#include "SocialSharingService.hpp"

#include "ServiceContext.hpp"

namespace services {

bool SocialSharingService::isSupported() { return ServiceContext::settings().getBool("socialSupported", true); }

void SocialSharingService::initialize(const std::string& appId) {
    ServiceContext::journal().record(name, "initialize", {{"appId", appId}});
}

bool SocialSharingService::isFacebookLoggedIn() { return ServiceContext::settings().getBool("facebookLoggedIn", false); }

}  // namespace services
