// The home section's mediator: its first fade-in, and the play and menu buttons, whose ids the
// top menu's drop-down shares, so they act in every section.
#pragma once

#include "src/com/mediator/SectionMediator.hpp"
#include "src/com/views/sections/HomeView.hpp"

namespace brellmoor {

class HomeMediator : public SectionMediator<HomeView> {
public:
    explicit HomeMediator(HomeView* view);
    // Fades the home view in; ON_HOME_SHOW_FINISHED follows once the fade ends.
    void start() { view->init(); }

private:
    void onButtonClicked(const Payload* o);
};

}  // namespace brellmoor
