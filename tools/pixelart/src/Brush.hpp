// What every painter shares: the tile, the description being drawn and a few shape helpers.
#pragma once

#include <string>

#include "tools/pixelart/src/Description.hpp"
#include "tools/pixelart/src/Mask.hpp"
#include "tools/pixelart/src/Tile.hpp"

namespace pixelart {

// Boxes count both corners as inside, and the brush's shape helpers each build a mask from the
// tile and hand it to paint. Columns 10 to 13 therefore give a width of 4 and a centre of 12.0,
// the edge between pixels 11 and 12.
struct Box {
    int x0, y0, x1, y1;
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
    double cx() const { return (x0 + x1 + 1) / 2.0; }
    double cy() const { return (y0 + y1 + 1) / 2.0; }
};

// Holds references only, so the tile and the description must outlive the brush.
struct Brush {
    Tile& tile;
    const Description& d;

    Mask mask() const { return tile.mask(); }
    void paint(const Mask& m, Colour c, Finish f = Finish::shaded, bool edged = true) { tile.paint(m, c, f, edged); }
    void rect(int x0, int y0, int x1, int y1, Colour c, Finish f = Finish::shaded, bool edged = true) {
        paint(mask().rect(x0, y0, x1, y1), c, f, edged);
    }
    void ellipse(double cx, double cy, double rx, double ry, Colour c, Finish f = Finish::shaded, bool edged = true) {
        paint(mask().ellipse(cx, cy, rx, ry), c, f, edged);
    }
    void line(double x0, double y0, double x1, double y1, double t, Colour c, Finish f = Finish::flat,
              bool edged = false) {
        paint(mask().line(x0, y0, x1, y1, t), c, f, edged);
    }
    void dot(int x, int y, Colour c) { tile.dot(x, y, c); }
    // The name must be in the palette, because the lookup's result is dereferenced at once.
    static Colour named(const char* name) { return *Palette::byName(name); }
};

}  // namespace pixelart
