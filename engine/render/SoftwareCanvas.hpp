// Draws bitmaps and fills straight into 32-bit 0xAARRGGBB pixels (a surface of the stage), with
// the blending SDL's BLEND mode uses. The copy and blend loops are our own: SDL's software
// blitters have costs that differ widely from path to path and machine to machine (an unscaled
// copy of a small picture costs more per pixel than stretching it), which made the frame's cost
// depend on the machine.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/ColorTransform.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/graphics/Geometry.hpp"

namespace engine {

class SoftwareCanvas {
public:
    // `pitch` in pixels. The pixels are not owned.
    SoftwareCanvas(std::uint32_t* pixels, int width, int height, int pitch);

    int width() const { return width_; }
    int height() const { return height_; }

    // Nearest-neighbour copy of `source` (inside `image`) onto `dest`, mirrored when asked,
    // coloured by `colour`, drawn only inside `clip`. `opaque`: the image has no pixel below
    // alpha 255, so an untransformed copy needs no blending.
    void drawImage(const BitmapData& image, bool opaque, const PixelRect& source, const PixelRect& dest, bool flipX,
                   bool flipY, const ColorTransform& colour, const PixelRect& clip);
    // `argb` blended over what is there (replaces it at alpha 255), inside `clip`.
    void fillRect(const PixelRect& rect, std::uint32_t argb, const PixelRect& clip);

    // Sets every pixel of `rect` to `argb`, without blending.
    void replace(const PixelRect& rect, std::uint32_t argb);

    static PixelRect intersect(const PixelRect& a, const PixelRect& b);

private:
    std::uint32_t* row(int y) { return pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_; }

    std::uint32_t* pixels_;
    int width_;
    int height_;
    int pitch_;
    std::vector<int> columns_;
    std::vector<std::uint32_t> rowBuffer_;
};

}  // namespace engine
