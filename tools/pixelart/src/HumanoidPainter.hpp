// Draws a standing figure: what hangs behind it, lower body, torso, arms with held items, head, cape.
#pragma once

#include "tools/pixelart/src/Brush.hpp"
#include "tools/pixelart/src/Layout.hpp"

namespace pixelart {

class HumanoidPainter {
public:
    explicit HumanoidPainter(Brush& brush) : b_(brush) {}
    void paint();

private:
    void wings(const Layout& l);
    void capeBack(const Layout& l);
    void capeFront(const Layout& l);
    void tail(const Layout& l);
    void backItem(const Layout& l);
    void lowerBody(const Layout& l);
    void torso(const Layout& l);
    void collar(const Layout& l);
    void arm(const Layout& l, bool right);
    void hand(const Layout& l, bool right);
    void umbrellaSpirit(const Layout& l);
    Colour sleeveColour() const;
    Brush& b_;
};

}  // namespace pixelart
