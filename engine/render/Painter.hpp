// What the renderer asks of a target: its size, the start and end of a pass, and inside a clip a
// clear, a picture or a fill, all in target pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/display/ColorTransform.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/graphics/Geometry.hpp"

namespace engine {

class Painter {
public:
    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    virtual ~Painter() = default;

    // The whole target, at 0,0.
    virtual PixelRect targetBounds() const = 0;
    // Every draw of a render comes between these two.
    virtual void beginPass() = 0;
    virtual void endPass() = 0;
    // Sets every pixel of `area` to `argb` (0xAARRGGBB), without blending.
    virtual void clear(const PixelRect& area, std::uint32_t argb) = 0;
    // Nearest-neighbour copy of `source` (inside `image`) onto `dest`, mirrored when asked,
    // coloured by `colour`, drawn only inside `clip`.
    virtual void drawImage(const BitmapData& image, const PixelRect& source, const PixelRect& dest, bool flipX,
                           bool flipY, const ColorTransform& colour, const PixelRect& clip) = 0;
    // `argb` blended over what is there (replacing it at alpha 255) on `rect`, or on each of `rows`
    // when there are any (a rounded fill), inside `clip`.
    virtual void fill(const PixelRect& rect, const std::vector<PixelRect>& rows, std::uint32_t argb,
                      const PixelRect& clip) = 0;

    // A 0..1 channel as a byte, rounded.
    static std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); }
};

}  // namespace engine
