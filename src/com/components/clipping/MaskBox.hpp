// A box the grid's mask tweens through: where it starts (changed in place by the tween), where it
// ends, and an optional length in seconds.
#pragma once

#include <optional>

namespace brellmoor {

struct MaskBox {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double toX = 0;
    double toY = 0;
    double toW = 0;
    double toH = 0;
    std::optional<double> speed;

    // A box standing at (x, y) with the size w x h, with no end yet.
    static MaskBox at(double x, double y, double w, double h) {
        MaskBox box;
        box.x = x;
        box.y = y;
        box.w = w;
        box.h = h;
        return box;
    }
};

}  // namespace brellmoor
