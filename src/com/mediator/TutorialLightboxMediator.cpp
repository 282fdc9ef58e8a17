// The tutorial lightbox's mediator, a singleton born when the assets have loaded: shows the five
// pictures from the first, steps through them and closes them.
#include "src/com/mediator/TutorialLightboxMediator.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/PayloadReading.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

// These two subscriptions drive everything here: the show signal restarts the lightbox at its
// first picture, and button clicks are sorted by id into advance() or close().
TutorialLightboxMediator::TutorialLightboxMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    hearings_ +=
        bus.connect(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW, this, &TutorialLightboxMediator::onTutorialShow);
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &TutorialLightboxMediator::onButtonClicked);
}

TutorialLightboxMediator::~TutorialLightboxMediator() = default;

void TutorialLightboxMediator::onTutorialShow(const Payload* o) {
    if (!view_) return;
    // A timer left from an earlier show is dropped first, or it would hide the pictures that are
    // about to open.
    autoHide_.reset();
    // Without "autoRemove" the lightbox stays until it is closed; with it, it hides after "delay"
    // seconds, or 2 when none is given.
    if (boolOr(o, "autoRemove", false)) {
        autoHide_ = engine::DelayedCall(secondsOr(o, "delay", 2.0), [this] {
            open_ = false;
            view_->hideLightbox();
        });
    }
    currentStep = 0;
    open_ = true;
    view_->updateTutorial(0);
    view_->setButtonCotinue(true);
    view_->showLightbox();
}

void TutorialLightboxMediator::onButtonClicked(const Payload* o) {
    const std::string id = o ? o->text("id") : std::string();
    if (id == "tutorial_advance") advance();
    else if (id == "close_tutorial") close();
}

// Steps run from 0 to totalSteps - 1. With 5 steps, going from 3 to 4 reaches the last picture, so
// the continue button goes first; at 4 the next would be 5, and only the sound plays.
void TutorialLightboxMediator::advance() {
    int next = currentStep + 1;
    if (next < totalSteps && view_) {
        if (next == totalSteps - 1) view_->setButtonCotinue(false);
        view_->updateTutorial(next);
        currentStep = next;
    }
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED,
                                                 Payload{{"id", Constants::SOUND_CHANGE_LETTER}});
}

// The state is cleared and the hide signal and sound go out even when there is no view.
void TutorialLightboxMediator::close() {
    autoHide_.reset();
    open_ = false;
    if (view_) view_->hideLightbox();
    auto& bus = SignalsManager::getInstance();
    bus.dispatchSignal(SignalsManager::ON_TUTORIAL_LIGHTBOX_HIDE, Payload{});
    bus.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_CANCEL}});
}

}  // namespace brellmoor
