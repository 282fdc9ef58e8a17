// The Facebook warning lightbox's mediator, a singleton born when the assets have loaded: shows the
// warning and hides it on its buttons and at the start of every Facebook share.
#include "com/mediator/FBLightboxMediator.hpp"

#include <memory>

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"

namespace brellmoor {

namespace {
std::unique_ptr<FBLightboxMediator>& instance() {
    static std::unique_ptr<FBLightboxMediator> mediator;
    return mediator;
}
}  // namespace

FBLightboxMediator& FBLightboxMediator::getInstance() {
    auto& mediator = instance();
    if (!mediator) mediator = std::make_unique<FBLightboxMediator>(Token{});
    return *mediator;
}

void FBLightboxMediator::destroyInstance() { instance().reset(); }

bool FBLightboxMediator::exists() { return instance() != nullptr; }

FBLightboxMediator::FBLightboxMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    bus.addCallback(SignalsManager::ON_FB_LIGHTBOX_HIDE, this, &FBLightboxMediator::onHide);
    bus.addCallback(SignalsManager::ON_FACEBOOK_WARNING, this, &FBLightboxMediator::onWarning);
    bus.addCallback(SignalsManager::ON_BUTTON_CLICKED, this, &FBLightboxMediator::onButtonClicked);
}

FBLightboxMediator::~FBLightboxMediator() {
    auto& bus = SignalsManager::getInstance();
    bus.removeCallback(SignalsManager::ON_FB_LIGHTBOX_HIDE, this, &FBLightboxMediator::onHide);
    bus.removeCallback(SignalsManager::ON_FACEBOOK_WARNING, this, &FBLightboxMediator::onWarning);
    bus.removeCallback(SignalsManager::ON_BUTTON_CLICKED, this, &FBLightboxMediator::onButtonClicked);
}

void FBLightboxMediator::setView(FBLightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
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
