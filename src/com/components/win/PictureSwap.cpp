// Win-panel pictures: a sprite-sheet bitmap made once and given other pixels at each win.
#include "src/com/components/win/PictureSwap.hpp"

namespace brellmoor {

std::unique_ptr<engine::Bitmap> makePicture(const Assets& assets, const std::string& imageId) {
    auto image = assets.getImage(imageId, 0);
    if (!image) image = std::make_unique<engine::Bitmap>(std::make_shared<engine::BitmapData>());
    image->setName(imageId);
    return image;
}

void swapPicture(const Assets& assets, engine::Bitmap& bitmap, const std::string& imageId) {
    if (auto fresh = assets.getImage(imageId, 0)) {
        bitmap.setBitmapData(fresh->bitmapData());
        bitmap.setScaleX(fresh->scaleX());
        bitmap.setScaleY(fresh->scaleY());
    }
    bitmap.setName(imageId);
}

}  // namespace brellmoor
