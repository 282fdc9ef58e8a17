// Draws what a figure wears on its head: helmets, crowns, hoods, hats and headdresses.
#pragma once

#include "tools/pixelart/src/Brush.hpp"

namespace pixelart {

class HatPainter {
public:
    explicit HatPainter(Brush& brush) : b_(brush) {}
    // The hat named by the description's "hat" key, fitted to the head's box.
    void paint(const Box& head);

private:
    Brush& b_;
};

}  // namespace pixelart
