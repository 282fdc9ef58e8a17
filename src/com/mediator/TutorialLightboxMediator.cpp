// The tutorial lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#include "com/mediator/TutorialLightboxMediator.hpp"

#include <memory>

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "core/Singletons.hpp"

namespace brellmoor {

TutorialLightboxMediator& TutorialLightboxMediator::getInstance() { return engine::SingletonSlot<TutorialLightboxMediator>::get(Token{}); }

bool TutorialLightboxMediator::exists() { return engine::SingletonSlot<TutorialLightboxMediator>::exists(); }

void TutorialLightboxMediator::setView(TutorialLightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
}

}  // namespace brellmoor
