// The tutorial lightbox's mediator, a singleton born when the assets have loaded: shows the five
// pictures from the first, steps through them and closes them.
#include "com/mediator/TutorialLightboxMediator.hpp"

#include <memory>

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/PayloadReading.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "tween/Tween.hpp"

namespace brellmoor {

namespace {
std::unique_ptr<TutorialLightboxMediator>& instance() {
    static std::unique_ptr<TutorialLightboxMediator> mediator;
    return mediator;
}
}  // namespace

TutorialLightboxMediator& TutorialLightboxMediator::getInstance() {
    auto& mediator = instance();
    if (!mediator) mediator = std::make_unique<TutorialLightboxMediator>(Token{});
    return *mediator;
}

void TutorialLightboxMediator::destroyInstance() { instance().reset(); }

bool TutorialLightboxMediator::exists() { return instance() != nullptr; }

TutorialLightboxMediator::TutorialLightboxMediator(Token) {
    auto& bus = SignalsManager::getInstance();
    bus.addCallback(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW, this, &TutorialLightboxMediator::onTutorialShow);
    bus.addCallback(SignalsManager::ON_BUTTON_CLICKED, this, &TutorialLightboxMediator::onButtonClicked);
}

TutorialLightboxMediator::~TutorialLightboxMediator() {
    engine::Tween::kill(autoHide_);
    auto& bus = SignalsManager::getInstance();
    bus.removeCallback(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW, this, &TutorialLightboxMediator::onTutorialShow);
    bus.removeCallback(SignalsManager::ON_BUTTON_CLICKED, this, &TutorialLightboxMediator::onButtonClicked);
}

void TutorialLightboxMediator::setView(TutorialLightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
}

void TutorialLightboxMediator::onTutorialShow(const Payload* o) {
    if (!view_) return;
    engine::Tween::kill(autoHide_);
    autoHide_ = {};
    if (boolOr(o, "autoRemove", false)) {
        autoHide_ = engine::Tween::delayedCall(secondsOr(o, "delay", 2.0), [this] {
            autoHide_ = {};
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

void TutorialLightboxMediator::close() {
    engine::Tween::kill(autoHide_);
    autoHide_ = {};
    open_ = false;
    if (view_) view_->hideLightbox();
    auto& bus = SignalsManager::getInstance();
    bus.dispatchSignal(SignalsManager::ON_TUTORIAL_LIGHTBOX_HIDE, Payload{});
    bus.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_CANCEL}});
}

}  // namespace brellmoor
