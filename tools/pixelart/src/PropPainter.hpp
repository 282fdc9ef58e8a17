// Draws held objects at a hand and emblems on a chest.
#pragma once

#include <string>

#include "tools/pixelart/src/Brush.hpp"

namespace pixelart {

class PropPainter {
public:
    explicit PropPainter(Brush& brush) : b_(brush) {}
    // `outward` is +1 for the hand on the picture's right, -1 for the left one.
    void item(const std::string& name, int hx, int hy, int outward, Colour main, Colour second);
    void emblem(const std::string& name, int cx, int cy, Colour colour);
    // Whether the item is drawn over the hand (a shield) rather than held in it.
    static bool coversHand(const std::string& name);
    static Colour defaultColour(const std::string& name);

private:
    Brush& b_;
};

}  // namespace pixelart
