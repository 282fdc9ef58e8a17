// Stage-size pictures of a view for sharing: the view over the stretched background.
#pragma once

#include <memory>

namespace engine {
class BitmapData;
class DisplayObject;
}  // namespace engine

namespace brellmoor {

class Screenshot {
public:
    // A new stage-size picture, transparent where nothing is drawn: the background gradient
    // stretched over the whole stage, with `view` drawn over it at its own place. The caller owns it.
    static std::unique_ptr<engine::BitmapData> generateSprite(const engine::DisplayObject& view);
};

}  // namespace brellmoor
