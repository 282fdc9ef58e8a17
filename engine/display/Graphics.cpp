// Vector fills of a Sprite or Shape.
#include "engine/display/Graphics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.hpp"

namespace engine {

// Stores fills in drawing order and answers bounds and hit questions from them. Rectangles are
// normalised on entry, so bounds, cornerInset and hits can rely on non-negative sizes and a radius
// that fits; a stored change also marks the owner as changed.
void Graphics::clear() {
    if (fills_.empty()) return;
    fills_.clear();
    owner_.markChanged();
}

void Graphics::fillRect(double x, double y, double width, double height, std::uint32_t colour, double alpha) {
    fillRoundRect(x, y, width, height, 0.0, colour, alpha);
}

void Graphics::fillRoundRect(double x, double y, double width, double height, double radius, std::uint32_t colour,
                             double alpha) {
    // A negative width extends to the left: x 10 with width -4 becomes x 6 with width 4.
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    radius = std::clamp(radius, 0.0, std::min(width, height) / 2.0);
    fills_.push_back({{x, y, width, height}, radius, colour & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)});
    owner_.markChanged();
}

Rect Graphics::bounds() const {
    Rect r;
    for (const auto& f : fills_) r = r.united(f.rect);
    return r;
}

double Graphics::cornerInset(const Fill& fill, double rowCentre) {
    double r = fill.cornerRadius;
    if (r <= 0.0) return 0.0;
    double dy = 0.0;
    if (rowCentre < r) dy = r - rowCentre;
    else if (rowCentre > fill.rect.height - r) dy = rowCentre - (fill.rect.height - r);
    else return 0.0;
    // Keeps the root real for rows above or below the fill. With radius 10, a row at 4 gives dy 6
    // and an inset of 10 - 8 = 2.
    dy = std::min(dy, r);
    return r - std::sqrt(r * r - dy * dy);
}

bool Graphics::hits(Point local) const {
    for (const auto& f : fills_) {
        if (!f.rect.contains(local.x, local.y)) continue;
        double inset = cornerInset(f, local.y - f.rect.y);
        if (local.x >= f.rect.x + inset && local.x < f.rect.right() - inset) return true;
    }
    return false;
}

}  // namespace engine
