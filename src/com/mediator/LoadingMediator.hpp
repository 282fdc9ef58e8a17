// Drives the loading screen: draws it at once and starts its exit 0.5 s after the database is ready.
#pragma once

#include "engine/tween/DelayedCalls.hpp"
#include "src/com/mediator/Mediator.hpp"
#include "src/com/views/sections/LoadingView.hpp"

namespace brellmoor {

class LoadingMediator : public Mediator {
public:
    explicit LoadingMediator(LoadingView* view);
    ~LoadingMediator() override;

    void onAssetsLoaded(const Payload*) override { view->renderView(); }

    LoadingView* view;

private:
    void onSafeLoad(const Payload*);

    engine::DelayedCalls pendingExits_;
};

}  // namespace brellmoor
