// Win-panel pictures: a sprite-sheet bitmap made once and given other pixels at each win.
#include "com/components/win/PictureSwap.hpp"

namespace brellmoor {

std::unique_ptr<engine::Bitmap> makePicture(StartupServices& assets, const std::string& imageId) {
    auto image = assets.getImage(imageId, 0);
    if (dynamic_cast<engine::Bitmap*>(image.get())) {
        image->setName(imageId);
        return std::unique_ptr<engine::Bitmap>(static_cast<engine::Bitmap*>(image.release()));
    }
    auto empty = std::make_unique<engine::Bitmap>(std::make_shared<engine::BitmapData>());
    empty->setName(imageId);
    return empty;
}

void swapPicture(StartupServices& assets, engine::Bitmap& bitmap, const std::string& imageId) {
    auto image = assets.getImage(imageId, 0);
    if (auto* fresh = dynamic_cast<engine::Bitmap*>(image.get())) {
        bitmap.setBitmapData(fresh->bitmapData());
        bitmap.setScaleX(fresh->scaleX());
        bitmap.setScaleY(fresh->scaleY());
    }
    bitmap.setName(imageId);
}

}  // namespace brellmoor
