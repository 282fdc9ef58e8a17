// A scale-then-translate transform: the only kind the display tree uses (no rotation or skew).
#pragma once

#include <algorithm>

#include "engine/graphics/Geometry.hpp"

namespace engine {

struct Transform2D {
    double scaleX = 1.0;
    double scaleY = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    Point apply(Point p) const { return {p.x * scaleX + tx, p.y * scaleY + ty}; }
    Point applyInverse(Point p) const {
        return {scaleX != 0.0 ? (p.x - tx) / scaleX : 0.0, scaleY != 0.0 ? (p.y - ty) / scaleY : 0.0};
    }
    // The rectangle covered by `r` after this transform (normalised when a scale is negative).
    Rect apply(const Rect& r) const {
        Point a = apply(Point{r.x, r.y});
        Point b = apply(Point{r.right(), r.bottom()});
        double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
        return {l, t, std::max(a.x, b.x) - l, std::max(a.y, b.y) - t};
    }
    // This transform applied after `inner`: parent.then(child) maps child-local to parent's space.
    Transform2D combine(const Transform2D& inner) const {
        return {scaleX * inner.scaleX, scaleY * inner.scaleY, scaleX * inner.tx + tx, scaleY * inner.ty + ty};
    }
    Transform2D inverse() const {
        double isx = scaleX != 0.0 ? 1.0 / scaleX : 0.0;
        double isy = scaleY != 0.0 ? 1.0 / scaleY : 0.0;
        return {isx, isy, -tx * isx, -ty * isy};
    }
};

}  // namespace engine
