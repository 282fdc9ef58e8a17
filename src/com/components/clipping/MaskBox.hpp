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
};

}  // namespace brellmoor
