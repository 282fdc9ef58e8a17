// Draws the figures that do not stand like people: four-legged beasts, serpents, birds, sea monsters,
// spiders and lone heads.
#pragma once

#include "tools/pixelart/src/Brush.hpp"

namespace pixelart {

class BeastPainter {
public:
    explicit BeastPainter(Brush& brush) : b_(brush) {}
    void paintBeast();
    void paintSerpent();
    void paintBird();
    void paintSea();
    void paintSpider();
    void paintHead();

private:
    void beastHead(const std::string& animal, double hx, double hy, Colour coat, Colour belly);
    void serpentHead(double x, double y, Colour col, Colour belly, int dir);
    void featherWings(double x, double y, Colour col, bool bat);
    Brush& b_;
};

}  // namespace pixelart
