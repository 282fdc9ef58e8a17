// The home screen: for now its ground line, its show and hide, and the first fade-in.
#include "com/views/sections/HomeView.hpp"

#include <cmath>

#include "tween/Tween.hpp"

namespace brellmoor {

void HomeView::renderView() {
    setAlpha(0);
    auto first = assets.getImage("home_pipe", 0);
    double tileWidth = first->width();
    int copies = tileWidth > 0 ? static_cast<int>(std::ceil(utils.stageWidth / tileWidth)) : 0;
    double top = utils.stageHeight - first->height() - 17 * utils.scale;
    for (int i = 0; i < copies; ++i) {
        auto tile = i == 0 ? std::move(first) : assets.getImage("home_pipe", 0);
        tile->setName("home_pipe");
        tile->setPosition(i * tileWidth, top);
        addChild(std::move(tile));
    }
}

void HomeView::init() {
    engine::Tween::to(*this, 1.0, {{"alpha", 1.0}}, {.onComplete = [this] {
                          if (showFinishedSent_) return;
                          showFinishedSent_ = true;
                          _sm.dispatchSignal(SignalsManager::ON_HOME_SHOW_FINISHED, Payload{});
                      }});
}

}  // namespace brellmoor
