// Stage-size pictures of a view for sharing: the view over the stretched background.
#pragma once

#include <memory>
#include <string>

namespace engine {
class BitmapData;
class DisplayObject;
}  // namespace engine

namespace brellmoor {

class Screenshot {
public:
    // A new stage-size picture: the gradient "fondo_degradado" stretched over the whole stage, and
    // over it `view` drawn in its own coordinates (its place and scale in its parent do not apply),
    // cut at the stage's edges, never smoothed. `state` is not read. The caller owns the picture.
    static std::unique_ptr<engine::BitmapData> generateSprite(const engine::DisplayObject& view,
                                                              const std::string& state = "");
};

}  // namespace brellmoor
