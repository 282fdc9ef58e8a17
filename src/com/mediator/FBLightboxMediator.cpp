// The Facebook warning lightbox's mediator, a singleton born when the assets have loaded: shows the
// warning and hides it on its buttons and at the start of every Facebook share.
#include "src/com/mediator/FBLightboxMediator.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

FBLightboxMediator::FBLightboxMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_FB_LIGHTBOX_HIDE, this, &FBLightboxMediator::onHide);
    hearings_ += bus.connect(SignalsManager::ON_FACEBOOK_WARNING, this, &FBLightboxMediator::onWarning);
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &FBLightboxMediator::onButtonClicked);
}

void FBLightboxMediator::setAcceptID(const std::string& id) {
    if (view_) view_->setAcceptID(id);
}

void FBLightboxMediator::onHide(const Payload*) {
    if (view_) view_->hideLightbox();
}

void FBLightboxMediator::onWarning(const Payload*) {
    if (view_) view_->showWarning();
}

void FBLightboxMediator::onButtonClicked(const Payload* o) {
    const std::string id = o ? o->text("id") : std::string();
    if ((id == "facebook_login" || id == "closeFBLightbox") && view_) view_->hideLightbox();
}

}  // namespace brellmoor
