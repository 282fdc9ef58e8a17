// The message lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#include "com/mediator/LightboxMediator.hpp"

#include <memory>

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"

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

void LightboxMediator::setView(LightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
}

}  // namespace brellmoor
