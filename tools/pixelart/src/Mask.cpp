// A set of pixels of one tile-sized area, built from simple shapes.
#include "tools/pixelart/src/Mask.hpp"

#include <algorithm>
#include <cmath>

namespace pixelart {

// Holds one byte per pixel, row by row, and builds shapes by switching pixels on. Drawing a shape
// adds to what is already set and returns the mask itself, so calls can be chained. Bounds checks
// sit in at() and set(), so shapes may reach past the edges and are clipped. Stored bytes are 0 or
// 1, which intersect() and count() rely on.
Mask::Mask(int width, int height)
    : width_(width), height_(height), bits_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

bool Mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return bits_[static_cast<std::size_t>(y) * width_ + x] != 0;
}

void Mask::set(int x, int y, bool on) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<std::size_t>(y) * width_ + x] = on ? 1 : 0;
}

Mask& Mask::rect(int x0, int y0, int x1, int y1) {
    // Corners are inclusive and may come in either order: x from 5 to 3 sets columns 3, 4 and 5.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) set(x, y);
    return *this;
}

Mask& Mask::ellipse(double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // The centre is a position, not a pixel index: cx 19 with rx 2 reaches columns 17 to
            // 20 at most.
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) set(x, y);
        }
    return *this;
}

Mask& Mask::polygon(const std::vector<std::pair<double, double>>& points) {
    if (points.size() < 3) return *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                auto [xi, yi] = points[i];
                auto [xj, yj] = points[j];
                // Even-odd rule: each edge crossed to the right of the pixel centre flips inside.
                // The first test also rejects horizontal edges, so the division never sees yj
                // equal to yi.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) set(x, y);
        }
    return *this;
}

Mask& Mask::line(double x0, double y0, double x1, double y1, double thickness) {
    // Endpoints are pixel coordinates; measure from pixel centres.
    x0 += 0.5;
    y0 += 0.5;
    x1 += 0.5;
    y1 += 0.5;
    double r = thickness / 2.0;
    double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // Nearest point on the segment, clamped to its ends; a zero-length line becomes a dot.
            double t = len2 > 0 ? std::clamp(((px - x0) * vx + (py - y0) * vy) / len2, 0.0, 1.0) : 0.0;
            double dx = px - (x0 + t * vx), dy = py - (y0 + t * vy);
            // The small margin keeps pixels exactly r away despite rounding, so a horizontal line
            // of thickness 2 covers three rows.
            if (dx * dx + dy * dy <= r * r + 1e-9) set(x, y);
        }
    return *this;
}

Mask& Mask::unite(const Mask& other) {
    // Pixels pair up by index, so rows only line up when both masks have the same width.
    for (std::size_t i = 0; i < bits_.size() && i < other.bits_.size(); ++i) bits_[i] |= other.bits_[i];
    return *this;
}

Mask& Mask::subtract(const Mask& other) {
    for (std::size_t i = 0; i < bits_.size() && i < other.bits_.size(); ++i)
        if (other.bits_[i]) bits_[i] = 0;
    return *this;
}

Mask& Mask::intersect(const Mask& other) {
    for (std::size_t i = 0; i < bits_.size() && i < other.bits_.size(); ++i) bits_[i] &= other.bits_[i];
    return *this;
}

Mask& Mask::symmetric() {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y)) set(width_ - 1 - x, y);
    return *this;
}

Mask Mask::shifted(int dx, int dy) const {
    Mask out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y)) out.set(x + dx, y + dy);
    return out;
}

Mask& Mask::keepInside(int x0, int y0, int x1, int y1) {
    // Bounds are inclusive but not swapped as in rect(); a reversed pair clears the whole mask.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (x < x0 || x > x1 || y < y0 || y > y1) set(x, y, false);
    return *this;
}

bool Mask::empty() const {
    return std::none_of(bits_.begin(), bits_.end(), [](unsigned char b) { return b != 0; });
}

int Mask::count() const { return static_cast<int>(std::count(bits_.begin(), bits_.end(), 1)); }

}  // namespace pixelart
