// One frame being drawn: the drawing operations of the interface art on a bitmap.
#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/BitmapData.hpp"

#include "tools/uiart/Palette.hpp"
#include "tools/uiart/PixelMapSet.hpp"

namespace uiart {

// How a button frame is drawn: raised, held down (one pixel lower, darker) or greyed.
enum class ButtonState { Normal, Pressed, Disabled };

class Canvas {
public:
    Canvas(int width, int height, const Palette& palette, const PixelMapSet& maps);

    void rect(int x, int y, int w, int h, std::uint32_t c);
    void line(int x0, int y0, int x1, int y1, std::uint32_t c);
    // A checkerboard of `c` over the rectangle (every other pixel).
    void dither(int x, int y, int w, int h, std::uint32_t c);
    // An outlined plate lit from the upper left; `radius` 0-3 rounds its corners.
    void plate(int x, int y, int w, int h, std::uint32_t fill, int radius);
    // A raised button: a plate on a 2-pixel darker side; pressed, the face sits 1 pixel lower.
    void button(int x, int y, int w, int h, std::uint32_t fill, ButtonState state);
    // An outlined shaded disc of radius r centred on pixel (cx, cy).
    void disc(int cx, int cy, int r, std::uint32_t fill);
    void ring(int cx, int cy, int r, std::uint32_t c);
    // Vertical bands from top to bottom, with a dithered seam between neighbours.
    void verticalBands(int x, int y, int w, int h, const std::vector<std::uint32_t>& colours);
    void stamp(const PixelMap& map, int x, int y, bool mirrored, std::uint32_t hashColour, int scale = 1);
    // Draws text in the glyph maps "glyph:<char>", one pixel apart, enlarged by `scale`.
    void text(const std::string& utf8, int x, int y, std::uint32_t c, int scale);
    int textWidth(const std::string& utf8, int scale) const;
    // Grows every opaque shape by one pixel of `c` (4-neighbour), only on transparent pixels.
    void outline(std::uint32_t c);
    void mirror();
    void shift(int dx, int dy);
    void paste(const engine::BitmapData& source, int x, int y, int scale = 1);
    // Whole-frame passes for button states.
    void darken();
    void lighten();
    void grey();
    // Greys one rectangle only (a gauge that is not filled yet).
    void grey(int x, int y, int w, int h);

    const engine::BitmapData& bitmap() const { return bitmap_; }
    int width() const { return bitmap_.width(); }
    int height() const { return bitmap_.height(); }

private:
    void put(int x, int y, std::uint32_t c);
    engine::BitmapData bitmap_;
    const Palette& palette_;
    const PixelMapSet& maps_;
};

}  // namespace uiart
