// One picture being drawn: parts are painted in order, each shaded on its own, then outlined.
#pragma once

#include <vector>

#include "tools/pixelart/src/Mask.hpp"
#include "tools/pixelart/src/Palette.hpp"

namespace pixelart {

enum class Finish {
    flat,    // one colour
    shaded,  // base and shade, lit from the upper left
    shiny,   // shaded, with a glint on the lit edge
};

class Tile {
public:
    Tile(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Mask mask() const { return Mask(width_, height_); }

    // Paints `area`; with `edged`, its rim is inked where it lies over parts painted before.
    void paint(const Mask& area, Colour colour, Finish finish = Finish::shaded, bool edged = true);
    void dot(int x, int y, Colour colour);
    Colour at(int x, int y) const;
    bool opaque(int x, int y) const;
    // Inks every clear pixel that touches the figure (the comic outline).
    void outline();
    void mirror();
    const std::vector<Colour>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace pixelart
