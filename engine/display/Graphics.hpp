// Vector fills of a Sprite or Shape: filled rectangles and rounded rectangles, drawn in order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Geometry.hpp"

namespace engine {

class DisplayObject;

class Graphics {
public:
    struct Fill {
        Rect rect;
        double cornerRadius = 0.0;
        // 0xRRGGBB and 0..1.
        std::uint32_t colour = 0;
        double alpha = 1.0;
    };

    explicit Graphics(DisplayObject& owner) : owner_(owner) {}

    void clear();
    void fillRect(double x, double y, double width, double height, std::uint32_t colour, double alpha = 1.0);
    // Corners are quarter circles of `radius` (clamped to half the shorter side).
    void fillRoundRect(double x, double y, double width, double height, double radius, std::uint32_t colour,
                       double alpha = 1.0);

    const std::vector<Fill>& fills() const { return fills_; }
    bool empty() const { return fills_.empty(); }
    Rect bounds() const;
    // True when a fill covers the point (rounded corners included), alpha 0 fills too.
    bool hits(Point local) const;

    // How far a rounded fill's edge is pulled in at `rowCentre` pixels below the fill's top.
    static double cornerInset(const Fill& fill, double rowCentre);

private:
    DisplayObject& owner_;
    std::vector<Fill> fills_;
};

}  // namespace engine
