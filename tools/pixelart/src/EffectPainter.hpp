// Draws tails and the "extra" touches around a figure: flames, snow, chains, tentacles and the like.
#pragma once

#include <string>

#include "tools/pixelart/src/Brush.hpp"
#include "tools/pixelart/src/Layout.hpp"

namespace pixelart {

class EffectPainter {
public:
    explicit EffectPainter(Brush& brush) : b_(brush) {}
    // Extras that sit behind the figure.
    void behind(const Layout& l);
    // Extras drawn over the figure.
    void front(const Layout& l);
    // A tail rooted at (x, y), growing towards `dir` (+1 right, -1 left).
    void tail(const std::string& style, double x, double y, int dir, Colour main, Colour tip);
    void dogHeads(const Layout& l);

private:
    Brush& b_;
};

}  // namespace pixelart
