// The message lightbox's mediator, a singleton born when the assets have loaded: messages shown
// and hidden over the bus, automatic hides, and the input shield.
#include "com/mediator/LightboxMediator.hpp"

#include <memory>

#include "com/StartupServices.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/signals/PayloadReading.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "tween/Tween.hpp"

namespace brellmoor {

namespace {
std::unique_ptr<LightboxMediator>& instance() {
    static std::unique_ptr<LightboxMediator> mediator;
    return mediator;
}
}  // namespace

LightboxMediator& LightboxMediator::getInstance() {
    auto& mediator = instance();
    if (!mediator) mediator = std::make_unique<LightboxMediator>(Token{});
    return *mediator;
}

void LightboxMediator::destroyInstance() { instance().reset(); }

bool LightboxMediator::exists() { return instance() != nullptr; }

LightboxMediator::LightboxMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    bus.addCallback(SignalsManager::ON_LIGHTBOX_SHOW, this, &LightboxMediator::onLightboxShow);
    bus.addCallback(SignalsManager::ON_LIGHTBOX_HIDE, this, &LightboxMediator::onLightboxHide);
    bus.addCallback(SignalsManager::ON_SHOW_BLOCK_SCREEN, this, &LightboxMediator::onShowBlockScreen);
    bus.addCallback(SignalsManager::ON_HIDE_BLOCK_SCREEN, this, &LightboxMediator::onHideBlockScreen);
}

LightboxMediator::~LightboxMediator() {
    engine::Tween::kill(autoHide_);
    auto& bus = SignalsManager::getInstance();
    bus.removeCallback(SignalsManager::ON_LIGHTBOX_SHOW, this, &LightboxMediator::onLightboxShow);
    bus.removeCallback(SignalsManager::ON_LIGHTBOX_HIDE, this, &LightboxMediator::onLightboxHide);
    bus.removeCallback(SignalsManager::ON_SHOW_BLOCK_SCREEN, this, &LightboxMediator::onShowBlockScreen);
    bus.removeCallback(SignalsManager::ON_HIDE_BLOCK_SCREEN, this, &LightboxMediator::onHideBlockScreen);
}

void LightboxMediator::setView(LightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
}

void LightboxMediator::onLightboxShow(const Payload* o) {
    if (!view_) return;
    engine::Tween::kill(autoHide_);
    autoHide_ = {};
    if (boolOr(o, "autoRemove", false)) {
        autoHide_ = engine::Tween::delayedCall(secondsOr(o, "delay", DEFAULT_DELAY), [this] {
            autoHide_ = {};
            Payload empty;
            view_->hideLightbox(&empty);
        });
    }
    view_->setText(presentText(o, "text").value_or(StartupServices::current().getText("gameplay_loading")));
    view_->showLightbox();
}

void LightboxMediator::onLightboxHide(const Payload* o) {
    if (view_) view_->hideLightbox(o);
}

void LightboxMediator::onShowBlockScreen(const Payload*) {
    if (view_) view_->showBlockScreen();
}

void LightboxMediator::onHideBlockScreen(const Payload*) {
    if (view_) view_->hideBlockScreen();
}

}  // namespace brellmoor
