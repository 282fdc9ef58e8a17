// Drives the loading screen: draws it at once and starts its exit 0.5 s after the database is ready.
#include "src/com/mediator/LoadingMediator.hpp"

#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

LoadingMediator::LoadingMediator(LoadingView* view) : view(view) {
    hearings_ += SignalsManager::getInstance().connect(SignalsManager::ON_DATABASE_INITIALIZED, this,
                                                       &LoadingMediator::onSafeLoad);
}

LoadingMediator::~LoadingMediator() = default;

void LoadingMediator::onSafeLoad(const Payload*) {
    pendingExits_ += engine::DelayedCall(0.5, [this] { view->hideAnimation(); });
}

}  // namespace brellmoor
