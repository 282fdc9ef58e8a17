// Points and rectangles shared by the display tree and the bitmaps.
#pragma once

#include <algorithm>

namespace engine {

// Plain value types for positions and areas, where a rectangle with no positive width or height
// counts as empty.
struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    bool isEmpty() const { return width <= 0.0 || height <= 0.0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // The right and bottom edges are outside, so of two rectangles side by side only one contains
    // a point on the shared edge.
    bool contains(double px, double py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    // An empty rectangle adds nothing; without these checks its position would still stretch the
    // result.
    Rect united(const Rect& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    // Rectangles that merely touch give the default rectangle at 0, 0, not a zero-width strip at
    // the edge.
    Rect intersected(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

// Whole-pixel rectangle inside a bitmap.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
