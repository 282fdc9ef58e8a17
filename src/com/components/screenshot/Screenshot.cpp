// Stage-size pictures of a view for sharing: the view over the stretched background.
#include "com/components/screenshot/Screenshot.hpp"

#include "com/components/assets/Assets.hpp"
#include "com/components/utils/Utils.hpp"
#include "display/DisplayObject.hpp"
#include "graphics/BitmapData.hpp"
#include "render/BitmapCapture.hpp"

namespace brellmoor {

std::unique_ptr<engine::BitmapData> Screenshot::generateSprite(const engine::DisplayObject& view) {
    const Utils& utils = Utils::getInstance();
    auto picture = std::make_unique<engine::BitmapData>(utils.stageWidth, utils.stageHeight);
    if (auto background = Assets::getInstance().getImage("fondo_degradado", 0)) {
        background->setWidth(utils.stageWidth);
        background->setHeight(utils.stageHeight);
        engine::BitmapCapture::draw(*background, *picture, {background->scaleX(), background->scaleY(), 0.0, 0.0});
    }
    engine::BitmapCapture::draw(view, *picture, {view.scaleX(), view.scaleY(), view.x(), view.y()});
    return picture;
}

}  // namespace brellmoor
