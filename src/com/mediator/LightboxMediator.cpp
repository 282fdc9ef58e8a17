// The message lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#include "com/mediator/LightboxMediator.hpp"

#include <memory>

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "core/Singletons.hpp"

namespace brellmoor {

LightboxMediator& LightboxMediator::getInstance() { return engine::SingletonSlot<LightboxMediator>::get(Token{}); }

bool LightboxMediator::exists() { return engine::SingletonSlot<LightboxMediator>::exists(); }

void LightboxMediator::setView(LightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
}

}  // namespace brellmoor
