// Draws a display subtree into a BitmapData with the same Renderer, straight into the bitmap's
// pixels (screen capture, drawing objects into bitmaps).
#pragma once

#include "engine/display/Transform2D.hpp"
#include "engine/graphics/BitmapData.hpp"

namespace engine {

class DisplayObject;

class BitmapCapture {
public:
    // Composites `object` over `target`'s pixels. The object's own x, y and scale are replaced
    // by `transform`; its alpha, colour transform, clip and children apply as on screen.
    // Throws std::runtime_error when SDL cannot wrap the bitmap's pixels.
    static void draw(const DisplayObject& object, BitmapData& target, const Transform2D& transform = {});
    // A new bitmap of the given size, transparent, with `object` drawn at the origin.
    static BitmapData capture(const DisplayObject& object, int width, int height, std::uint32_t background = 0);
};

}  // namespace engine
