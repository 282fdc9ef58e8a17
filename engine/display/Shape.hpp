// A leaf that only draws vector fills.
#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Graphics.hpp"

namespace engine {

class Shape : public DisplayObject {
public:
    Shape() : graphics_(*this) {}
    Graphics& graphics() { return graphics_; }
    const Graphics* graphicsOrNull() const override { return &graphics_; }
    Rect contentBounds() const override { return graphics_.bounds(); }

private:
    Graphics graphics_;
};

}  // namespace engine
