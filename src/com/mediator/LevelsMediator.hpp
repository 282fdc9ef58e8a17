// The levels section's mediator: the buttons' states from the save, the back step to HOME, and
// one level request at a time. Its birth brings the navigator into being.
#pragma once

#include <string>

#include "src/com/mediator/SectionMediator.hpp"
#include "src/com/views/sections/LevelsView.hpp"

namespace brellmoor {

class Navigator;

class LevelsMediator : public SectionMediator<LevelsView> {
public:
    explicit LevelsMediator(LevelsView* view);

    // The level asked for and not yet opened; "" when none.
    const std::string& pendingLevel() const { return pendingLevel_; }

private:
    void onButtonClicked(const Payload* o);
    void onSetupButtons(const Payload*) { view->setupButtons(); }
    void onLevelOpened(const Payload*) { pendingLevel_.clear(); }
    void onViewLoad(const Payload* o);

    Navigator& navigator;
    std::string pendingLevel_;
};

}  // namespace brellmoor
