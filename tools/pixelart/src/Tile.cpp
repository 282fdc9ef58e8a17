// One picture being drawn: parts are painted in order, each shaded on its own, then outlined.
#include "tools/pixelart/src/Tile.hpp"

#include <algorithm>

namespace pixelart {

// Keeps one picture as a row-by-row array of colours and builds it up in layers. Reads outside the
// picture give the clear colour and dot ignores such writes, so neighbour tests need no bounds
// checks. paint and outline read the old pixels and write to a copy that is swapped in at the end,
// which keeps the result independent of scan order. outline belongs after the parts, since it inks
// around whatever is opaque by then.
Tile::Tile(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Palette::clear) {}

Colour Tile::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Palette::clear;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

bool Tile::opaque(int x, int y) const { return (at(x, y) >> 24) != 0; }

void Tile::dot(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Tile::paint(const Mask& area, Colour colour, Finish finish, bool edged) {
    const Colour shade = Palette::shadeOf(colour);
    const Colour light = Palette::lightOf(colour);
    const bool big = area.count() > 60;
    std::vector<Colour> out = pixels_;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (!area.at(x, y)) continue;
            Colour c = colour;
            if (finish != Finish::flat) {
                bool thin = !area.at(x - 1, y) && !area.at(x + 1, y);
                // Shade falls where the area ends on the right or below; a big area also looks two
                // to the right and one down, which widens the band. In a 3 x 3 square the right
                // column and bottom row, 5 pixels, are shaded.
                bool rightEdge = !area.at(x + 1, y) || !area.at(x, y + 1) || (big && !area.at(x + 2, y + 1));
                // A column one pixel wide would be all edge, so it keeps the base colour.
                if (rightEdge && !thin) c = shade;
                if (finish == Finish::shiny && !area.at(x - 1, y) && !area.at(x, y - 1) && area.at(x + 1, y + 1))
                    c = light;
            }
            if (edged) {
                const int nx[4] = {x - 1, x + 1, x, x};
                const int ny[4] = {y, y, y - 1, y + 1};
                // Ink goes on the new part's own rim, where a neighbour outside the area is
                // already painted. Neighbours that are ink are passed over, so an existing line is
                // not doubled.
                for (int i = 0; i < 4; ++i)
                    if (!area.at(nx[i], ny[i]) && opaque(nx[i], ny[i]) && at(nx[i], ny[i]) != Palette::ink) {
                        c = Palette::ink;
                        break;
                    }
            }
            out[static_cast<std::size_t>(y) * width_ + x] = c;
        }
    pixels_.swap(out);
}

void Tile::outline() {
    std::vector<Colour> out = pixels_;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Only the four direct neighbours count, so a clear pixel touching the figure just at
            // a corner stays clear.
            if (opaque(x, y)) continue;
            if (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1))
                out[static_cast<std::size_t>(y) * width_ + x] = Palette::ink;
        }
    pixels_.swap(out);
}

void Tile::mirror() {
    for (int y = 0; y < height_; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::reverse(row, row + width_);
    }
}

}  // namespace pixelart
