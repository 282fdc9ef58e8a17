// Stage-size pictures of a view for sharing: the view over the stretched background.
#include "src/com/components/screenshot/Screenshot.hpp"

#include "engine/display/Bitmap.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/render/BitmapCapture.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

std::unique_ptr<engine::BitmapData> Screenshot::generateSprite(const engine::DisplayObject& view, const std::string&) {
    const Utils& utils = Utils::getInstance();
    // The casts drop fractions, so a stage 800.6 wide gives a picture 800 wide.
    const int w = static_cast<int>(utils.stageWidth), h = static_cast<int>(utils.stageHeight);

    // The view is first drawn alone into a picture of stage size, which cuts it at the stage's
    // edges, and only then laid over the background.
    auto drawing = std::make_shared<engine::BitmapData>(w, h);
    engine::BitmapCapture::draw(view, *drawing, {});

    auto picture = std::make_unique<engine::BitmapData>(w, h);
    // Without the background image the picture is still made, with only the view on it.
    if (auto background = Assets::getInstance().getImage("fondo_degradado")) {
        background->setWidth(w);
        background->setHeight(h);
        // Setting width and height only changes the image's own scale, which draw does not apply,
        // so the scale is passed on explicitly. An image 100 wide on a stage 800 wide needs scaleX
        // 8.
        engine::BitmapCapture::draw(*background, *picture, {background->scaleX(), background->scaleY(), 0.0, 0.0});
    }
    // Drawn last, so the view lies on top of the background.
    engine::BitmapCapture::draw(engine::Bitmap(drawing), *picture, {});
    return picture;
}

}  // namespace brellmoor
