// The Facebook warning lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#include "com/mediator/FBLightboxMediator.hpp"

#include <memory>

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "core/Singletons.hpp"

namespace brellmoor {

FBLightboxMediator& FBLightboxMediator::getInstance() { return engine::SingletonSlot<FBLightboxMediator>::get(Token{}); }

bool FBLightboxMediator::exists() { return engine::SingletonSlot<FBLightboxMediator>::exists(); }

void FBLightboxMediator::setView(FBLightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
}

}  // namespace brellmoor
