// The top menu bar's mediator; its birth brings the player (and the database object) into being.
#include "com/mediator/MenuMediator.hpp"

#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"

namespace brellmoor {

MenuMediator::MenuMediator(MenuView* view) : view(view) { User::getInstance(); }

void MenuMediator::onAssetsLoaded(const Payload*) {
    view->renderView();
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", Constants::MENU}});
}

}  // namespace brellmoor
