// Draws a head into a box: its shape (human or animal), face, hair, beard, hat, mask, horns and ears.
#pragma once

#include "tools/pixelart/src/Brush.hpp"

namespace pixelart {

class HeadPainter {
public:
    explicit HeadPainter(Brush& brush) : b_(brush) {}
    // Hair and hat parts that hang behind the body.
    void paintBehind(const Box& head);
    void paint(const Box& head);
    // A front-facing animal head of the given kind ("cat", "bear", "lion", ...).
    void animalFace(const Box& head, const std::string& kind, Colour fur, Colour muzzle);

private:
    void humanShape(const Box& h, Colour skin);
    void animalShape(const Box& h, const std::string& kind, Colour fur, Colour muzzle);
    void face(const Box& h, bool human);
    void eyes(const Box& h, int ey, Colour pupil);
    void beard(const Box& h);
    void hairFront(const Box& h);
    void hat(const Box& h);
    void mask(const Box& h);
    void horns(const Box& h);
    void ears(const Box& h);
    Brush& b_;
};

}  // namespace pixelart
