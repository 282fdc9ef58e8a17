// The Facebook warning lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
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

void FBLightboxMediator::setView(FBLightboxView* view) {
    view_ = view;
    view_->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::LIGHTBOX}});
}

}  // namespace brellmoor
