// A container with its own vector fills, drawn behind its children.
#pragma once

#include "engine/display/DisplayObjectContainer.hpp"
#include "engine/display/Graphics.hpp"

namespace engine {

class Sprite : public DisplayObjectContainer {
public:
    Sprite() : graphics_(*this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics* graphicsOrNull() const override { return &graphics_; }

private:
    Graphics graphics_;
};

}  // namespace engine
