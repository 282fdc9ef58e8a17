// Win-panel pictures: a sprite-sheet bitmap made once and given other pixels at each win.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.hpp"
#include "src/com/components/assets/Assets.hpp"

namespace brellmoor {

// A bitmap of `imageId` at the display scale.
std::unique_ptr<engine::Bitmap> makePicture(const Assets& assets, const std::string& imageId);
// Shows `imageId` in place of the pixels of `bitmap`, which keeps its place.
void swapPicture(const Assets& assets, engine::Bitmap& bitmap, const std::string& imageId);

}  // namespace brellmoor
