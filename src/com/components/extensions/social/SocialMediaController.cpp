// The game's side of social sharing: the play screen's shares to Facebook, Twitter and Instagram.
#include "com/components/extensions/social/SocialMediaController.hpp"

#include "SocialSharingService.hpp"
#include "com/components/assets/Assets.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "core/Singletons.hpp"
#include "tween/Tween.hpp"

namespace brellmoor {

namespace {
using services::SocialSharingService;

void hideLightbox() { SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_LIGHTBOX_HIDE, Payload{}); }

void showFailure(const std::string& textId, double seconds) {
    SignalsManager::getInstance().dispatchSignal(
        SignalsManager::ON_LIGHTBOX_SHOW,
        Payload{{"autoRemove", true}, {"text", Assets::getInstance().getText(textId)}, {"delay", seconds}});
}

// The platform's dialog and sheet answer on a later frame; the stand-in's answer comes the same way.
void facebookDialogEnded(bool shared) {
    engine::Tween::delayedCall(0.0, [shared] {
        if (!shared) return showFailure("lb_inapp_error", SocialMediaController::facebookErrorSeconds);
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_FACEBOOK_ACTION_COMPLETED, Payload{});
        hideLightbox();
    });
}

void tweetSheetEnded(bool shared) {
    engine::Tween::delayedCall(0.0, [shared] {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_TWITTER_EVENT,
                                                     Payload{{"id", shared ? "done" : "error"}});
        hideLightbox();
    });
}
}  // namespace

SocialMediaController& SocialMediaController::getInstance() {
    return engine::SingletonSlot<SocialMediaController>::get(Token{});
}

void SocialMediaController::shareGridFacebook(const engine::BitmapData& picture) {
    if (!SocialSharingService::isSupported()) return hideLightbox();
    facebookDialogEnded(SocialSharingService::shareGridFacebook(picture));
}

void SocialMediaController::askForHelpCharacterFacebook(const engine::BitmapData& picture, bool solved,
                                                        const std::string& number) {
    if (!SocialSharingService::isSupported()) return hideLightbox();
    facebookDialogEnded(SocialSharingService::askForHelpCharacterFacebook(picture, solved, number));
}

void SocialMediaController::shareGridTwitter(const engine::BitmapData& picture) {
    if (!SocialSharingService::isSupported()) return showFailure("twitter_fail", failMessageSeconds);
    tweetSheetEnded(SocialSharingService::shareGridTwitter(picture));
}

void SocialMediaController::askForHelpCharacterTwitter(const engine::BitmapData& picture, bool solved) {
    if (!SocialSharingService::isSupported()) return showFailure("twitter_fail", failMessageSeconds);
    tweetSheetEnded(SocialSharingService::askForHelpCharacterTwitter(picture, solved));
}

void SocialMediaController::askForHelpCharacterInstagram(const engine::BitmapData& picture) {
    if (!SocialSharingService::isSupported()) return showFailure("instagram_fail", failMessageSeconds);
    SocialSharingService::askForHelpCharacterInstagram(picture);
}

}  // namespace brellmoor
