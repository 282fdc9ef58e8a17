// The full-screen gradient beneath every section, for the app's life.
#include "src/com/views/elements/BackgroundView.hpp"

namespace brellmoor {

void BackgroundView::renderView() {
    auto bg = assets.getImage("fondo_degradado", 0);
    bg->setWidth(utils.stageWidth);
    bg->setHeight(utils.stageHeight);
    addChild(std::move(bg));
}

}  // namespace brellmoor
