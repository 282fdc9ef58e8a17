// The message lightbox's mediator, a singleton born when the assets have loaded: messages shown
// and hidden over the bus, automatic hides, and the input shield.
#include "src/com/mediator/LightboxMediator.hpp"

#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/PayloadReading.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

// Only the base class can make a Token, so construction goes through getInstance(). Listening
// starts here, before setView() has supplied a view, which is why each handler tests view_ first.
LightboxMediator::LightboxMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_LIGHTBOX_SHOW, this, &LightboxMediator::onLightboxShow);
    hearings_ += bus.connect(SignalsManager::ON_LIGHTBOX_HIDE, this, &LightboxMediator::onLightboxHide);
    hearings_ += bus.connect(SignalsManager::ON_SHOW_BLOCK_SCREEN, this, &LightboxMediator::onShowBlockScreen);
    hearings_ += bus.connect(SignalsManager::ON_HIDE_BLOCK_SCREEN, this, &LightboxMediator::onHideBlockScreen);
}

LightboxMediator::~LightboxMediator() = default;

void LightboxMediator::onLightboxShow(const Payload* o) {
    if (!view_) return;
    // Comes before the autoRemove test, so a message meant to stay up also cancels the hide left
    // by an earlier one.
    autoHide_.reset();
    if (boolOr(o, "autoRemove", false)) {
        // With autoRemove set and no delay given, the hide is due after DEFAULT_DELAY, 1.0 second.
        // It calls the view directly instead of going over the bus.
        autoHide_ = engine::DelayedCall(secondsOr(o, "delay", DEFAULT_DELAY), [this] {
            Payload empty;
            view_->hideLightbox(&empty);
        });
    }
    // A message without text falls back to the "gameplay_loading" wording. The text is set before
    // the lightbox is shown.
    view_->setText(presentText(o, "text").value_or(Assets::getInstance().getText("gameplay_loading")));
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
