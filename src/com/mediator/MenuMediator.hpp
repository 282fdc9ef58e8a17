// The top menu bar's mediator: menu states, section and level titles, and the back button's sound.
// Its birth brings the player (and the database object) into being, before every later hearer.
#pragma once

#include "src/com/mediator/Mediator.hpp"
#include "src/com/views/elements/MenuView.hpp"

namespace brellmoor {

class MenuMediator : public Mediator {
public:
    explicit MenuMediator(MenuView* view);
    // Renders the bar, then sends ON_VIEW_RENDERED {id: "menu"}.
    void onAssetsLoaded(const Payload*) override;

private:
    void onResolveView(const Payload* o);
    void onNewSectionTitle(const Payload* o);
    void onButtonClicked(const Payload* o);
    void onCharactersLeft(const Payload* o);
    void resolve(const std::string& state);

    MenuView* view;
};

}  // namespace brellmoor
