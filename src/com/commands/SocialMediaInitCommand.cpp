// Once the home screen has first appeared: the social-sharing set-up.
#include "com/commands/SocialMediaInitCommand.hpp"

#include "SocialSharingService.hpp"
#include "com/components/signals/SignalsManager.hpp"

namespace brellmoor {

SocialMediaInitCommand::SocialMediaInitCommand() {
    if (!services::SocialSharingService::isSupported()) return;
    services::SocialSharingService::initialize(SOCIAL_APP_ID);
    if (services::SocialSharingService::isFacebookLoggedIn()) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_FACEBOOK_LOOGED_IN, Payload{});
    }
}

}  // namespace brellmoor
