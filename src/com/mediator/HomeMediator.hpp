// The home section's mediator: renders its view and starts its first fade-in.
#pragma once

#include "com/mediator/SectionMediator.hpp"
#include "com/views/sections/HomeView.hpp"

namespace brellmoor {

class HomeMediator : public SectionMediator<HomeView> {
public:
    explicit HomeMediator(HomeView* view);
    // Fades the home view in; ON_HOME_SHOW_FINISHED follows once the fade ends.
    void start() { view->init(); }
};

}  // namespace brellmoor
