// The top menu bar's mediator; its birth brings the player (and the database object) into being.
#pragma once

#include "com/mediator/Mediator.hpp"
#include "com/views/elements/MenuView.hpp"

namespace brellmoor {

class MenuMediator : public Mediator {
public:
    explicit MenuMediator(MenuView* view);
    // Renders the bar, then sends ON_VIEW_RENDERED {id: "menu"}.
    void onAssetsLoaded(const Payload*) override;

private:
    MenuView* view;
};

}  // namespace brellmoor
