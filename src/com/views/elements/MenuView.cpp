// The top menu bar: for now its back and menu buttons, built in the home state (out of sight above).
#include "com/views/elements/MenuView.hpp"

namespace brellmoor {

void MenuView::renderView() {
    auto back = assets.getImage("back", 0);
    back->setName("back_button");
    back->setPosition(4 * utils.scale, -back->height());
    addChild(std::move(back));
    auto menu = assets.getImage("menuHomeImage", 0);
    menu->setName("menuHomeImage");
    menu->setPosition(utils.stageWidth - menu->width() - 4 * utils.scale, -menu->height());
    addChild(std::move(menu));
}

}  // namespace brellmoor
