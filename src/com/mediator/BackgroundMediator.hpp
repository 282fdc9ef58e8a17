// Renders the background screen, the first of the staggered renders.
#pragma once

#include "src/com/mediator/Mediator.hpp"
#include "src/com/views/elements/BackgroundView.hpp"

namespace brellmoor {

class BackgroundMediator : public Mediator {
public:
    explicit BackgroundMediator(BackgroundView* view) : view(view) {}
    void onAssetsLoaded(const Payload*) override { view->renderView(); }

private:
    BackgroundView* view;
};

}  // namespace brellmoor
