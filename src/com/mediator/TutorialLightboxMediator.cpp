// The tutorial lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#include "com/mediator/TutorialLightboxMediator.hpp"

#include <memory>

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"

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

void TutorialLightboxMediator::setView(TutorialLightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
}

}  // namespace brellmoor
