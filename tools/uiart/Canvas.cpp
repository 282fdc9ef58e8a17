// The drawing operations of the interface art.
#include "tools/uiart/Canvas.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace uiart {

namespace {
// Draws shapes, pixel maps and text into one bitmap, taking shades from the palette and glyphs
// from the pixel maps. Shapes go pixel by pixel through put(), while scaled cells from stamp(),
// text() and paste() become squares drawn by rect(), which clips to the canvas. Text is first
// split into UTF-8 characters by lead byte, and each one is looked up as "glyph:" plus the
// character. Operations on the whole picture treat alpha 0 as empty, and those that move pixels or
// look at neighbours read from a copy.
std::vector<std::string> utf8Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool cornerCut(int px, int py, int w, int h, int radius) {
    // Pixels cut from each corner to round it: radius 1 cuts 1, 2 cuts 3 (an L), 3 cuts 6.
    auto cut = [&](int dx, int dy) { return dx + dy < radius; };
    // Folds the pixel onto the nearest corner, so one test serves all four: in a 10 x 10 box, (9,
    // 0) becomes (0, 0). Radius 0 cuts nothing.
    int dx = std::min(px, w - 1 - px), dy = std::min(py, h - 1 - py);
    return cut(dx, dy);
}
}  // namespace

// The canvas starts fully transparent, which outline() relies on to find the empty pixels around a
// drawing.
Canvas::Canvas(int width, int height, const Palette& palette, const PixelMapSet& maps)
    : bitmap_(width, height, 0x00000000), palette_(palette), maps_(maps) {
    if (width <= 0 || height <= 0 || width > 1024 || height > 1024) {
        throw std::runtime_error("frame size " + std::to_string(width) + "x" + std::to_string(height) +
                                 " is out of range");
    }
}

void Canvas::put(int x, int y, std::uint32_t c) { bitmap_.setPixel(x, y, c); }

void Canvas::rect(int x, int y, int w, int h, std::uint32_t c) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The sum is made in 64 bits so that a large x + w cannot overflow before it is clipped. With
    // x = -2 and w = 5, columns 0 to 2 are drawn; a zero or negative size draws nothing.
    int x1 = std::min<long long>(static_cast<long long>(x) + w, width()),
        y1 = std::min<long long>(static_cast<long long>(y) + h, height());
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) put(i, j, c);
}

// Bresenham's algorithm with one error term for all directions; both ends are drawn. From (0, 0)
// to (3, 1) it visits (0, 0), (1, 0), (2, 1) and (3, 1).
void Canvas::line(int x0, int y0, int x1, int y1, std::uint32_t c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        put(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests use the error from before either step, so x and y can advance together for a
        // diagonal move.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The checkerboard follows canvas coordinates, not the rectangle's corner, so adjoining dithered
// areas join without a seam.
void Canvas::dither(int x, int y, int w, int h, std::uint32_t c) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (((x + i) + (y + j)) % 2 == 0) put(x + i, y + j, c);
}

void Canvas::plate(int x, int y, int w, int h, std::uint32_t fill, int radius) {
    std::uint32_t ink = palette_.outline(), light = palette_.lighter(fill), shade = palette_.darker(fill);
    auto in = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && !cornerCut(i, j, w, h, radius); };
    // An edge pixel belongs to the shape but has a direct neighbour outside it, so the ink also
    // follows the rounded corners.
    auto edge = [&](int i, int j) {
        return in(i, j) && (!in(i - 1, j) || !in(i + 1, j) || !in(i, j - 1) || !in(i, j + 1));
    };
    auto interior = [&](int i, int j) { return in(i, j) && !edge(i, j); };
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (!in(i, j)) continue;
            std::uint32_t c = fill;
            // Order decides ties: ink first, then light along the top and left, then shade. The
            // middle row of a 5 x 5 plate reads ink, light, fill, shade, ink.
            if (edge(i, j)) c = ink;
            else if (!interior(i - 1, j) || !interior(i, j - 1)) c = light;
            else if (!interior(i + 1, j) || !interior(i, j + 1)) c = shade;
            put(x + i, y + j, c);
        }
    }
}

void Canvas::button(int x, int y, int w, int h, std::uint32_t fill, ButtonState state) {
    int top = state == ButtonState::Pressed ? y + 1 : y;
    int sideRows = state == ButtonState::Pressed ? 1 : 2;
    // The face keeps its height and only moves down: with h = 12 it is 12 - 0 - 2 = 10 rows
    // normally and 12 - 1 - 1 = 10 when pressed, while the bottom of the button stays in place.
    int faceHeight = h - (top - y) - sideRows;
    std::uint32_t side = palette_.darker(fill);
    // The body is the outlined side; the face lies on it and its lower edge becomes side too, so
    // the side reads as one thick edge that a press makes thinner.
    plate(x, top, w, y + h - top, side, 1);
    // Covers the highlight and shade that plate() drew inside the body, leaving only its ink edge.
    rect(x + 1, top + 1, w - 2, y + h - top - 2, side);
    plate(x, top, w, faceHeight, fill, 1);
    // Recolours the ink on the face's last row, with the two single pixels completing it from x +
    // 1 to x + w - 2. The outermost columns keep the body's ink.
    rect(x + 2, top + faceHeight - 1, w - 4, 1, side);
    put(x + 1, top + faceHeight - 1, side);
    put(x + w - 2, top + faceHeight - 1, side);
}

void Canvas::disc(int cx, int cy, int r, std::uint32_t fill) {
    std::uint32_t ink = palette_.outline(), light = palette_.lighter(fill), shade = palette_.darker(fill);
    // Adding rr to the squared radius rounds the outline at about half a pixel further out: for
    // radius 4 the limit is 20, so (4, 2) is inside and (4, 3) is not.
    auto inside = [&](int dx, int dy, int rr) { return dx * dx + dy * dy <= rr * rr + rr; };
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (!inside(dx, dy, r)) continue;
            std::uint32_t c = fill;
            // Ink is what lies inside r but outside r - 1. The highlight is a small disc up and to
            // the left, for r = 6 of radius 2 around (-3, -3); shade goes to pixels whose lower
            // right neighbour is already ink or outside.
            if (!inside(dx, dy, r - 1)) c = ink;
            else if (inside(dx + r / 3 + 1, dy + r / 3 + 1, r / 3) && r >= 4) c = light;
            else if (!inside(dx + 1, dy + 1, r - 1)) c = shade;
            put(cx + dx, cy + dy, c);
        }
    }
}

// Uses the same tests as the ink of disc(), so a ring lands exactly on the edge of a disc with the
// same centre and radius.
void Canvas::ring(int cx, int cy, int r, std::uint32_t c) {
    auto inside = [&](int dx, int dy, int rr) { return dx * dx + dy * dy <= rr * rr + rr; };
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (inside(dx, dy, r) && !inside(dx, dy, r - 1)) put(cx + dx, cy + dy, c);
}

void Canvas::verticalBands(int x, int y, int w, int h, const std::vector<std::uint32_t>& colours) {
    if (colours.empty() || h <= 0) return;
    // Colour stops spread evenly from top to bottom; between two stops an ordered (Bayer 4 x 4)
    // dither mixes them, so the gradient stays in the palette.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    int n = static_cast<int>(colours.size());
    for (int j = 0; j < h; ++j) {
        // With 3 colours and h = 33, row 8 gives 8 * 2 * 16 / 32 = 8: band 0 and frac 8, so half
        // of the 16 thresholds let the next colour through. The last row gives exactly the last
        // stop with frac 0.
        int scaled = h > 1 ? j * (n - 1) * 16 / (h - 1) : 0;  // position in 1/16ths of a stop
        int band = std::min(scaled / 16, n - 1), frac = scaled % 16;
        for (int i = 0; i < w; ++i) {
            bool next = band + 1 < n && frac > bayer[(y + j) % 4][(x + i) % 4];
            put(x + i, y + j, colours[static_cast<std::size_t>(next ? band + 1 : band)]);
        }
    }
}

void Canvas::stamp(const PixelMap& map, int x, int y, bool mirrored, std::uint32_t hashColour, int scale) {
    for (int j = 0; j < map.height; ++j) {
        for (int i = 0; i < map.width; ++i) {
            // Mirroring changes which column is read, not where the stamp lies. Empty cells leave
            // the canvas as it was, and "#" takes the caller's colour.
            const std::string& cell = map.at(mirrored ? map.width - 1 - i : i, j);
            if (cell.empty()) continue;
            rect(x + i * scale, y + j * scale, scale, scale, cell == "#" ? hashColour : palette_.colour(cell));
        }
    }
}

void Canvas::text(const std::string& utf8, int x, int y, std::uint32_t c, int scale) {
    int pen = x;
    for (const auto& ch : utf8Characters(utf8)) {
        const PixelMap& g = maps_.get("glyph:" + ch);
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i)
                if (!g.at(i, j).empty())
                    rect(pen + i * scale, y + j * scale, scale, scale,
                         g.at(i, j) == "#" ? c : palette_.colour(g.at(i, j)));
        // One blank column, scaled, follows each glyph; textWidth() must use the same advance.
        pen += (g.width + 1) * scale;
    }
}

int Canvas::textWidth(const std::string& utf8, int scale) const {
    int w = 0;
    for (const auto& ch : utf8Characters(utf8)) w += (maps_.get("glyph:" + ch).width + 1) * scale;
    // The gap after the last glyph is not part of the width: glyphs of 5 and 3 columns at scale 2
    // give 12 + 8 - 2 = 18.
    return w > 0 ? w - scale : 0;
}

void Canvas::outline(std::uint32_t c) {
    // Neighbours are tested in the copy; in the live bitmap, fresh outline pixels would count as
    // solid and the line would spread across the empty area.
    engine::BitmapData before = bitmap_;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if ((before.getPixel(x, y) >> 24) != 0) continue;
            auto solid = [&](int px, int py) { return (before.getPixel(px, py) >> 24) != 0; };
            if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)) put(x, y, c);
        }
    }
}

void Canvas::mirror() {
    // Without the copy, the second half of each row would read pixels already overwritten by the
    // first.
    engine::BitmapData before = bitmap_;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) put(x, y, before.getPixel(before.width() - 1 - x, y));
}

void Canvas::shift(int dx, int dy) {
    engine::BitmapData before = bitmap_;
    // Clears the strip that the moved picture no longer covers.
    bitmap_.fill(0);
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) put(x + dx, y + dy, before.getPixel(x, y));
}

void Canvas::paste(const engine::BitmapData& source, int x, int y, int scale) {
    for (int j = 0; j < source.height(); ++j)
        for (int i = 0; i < source.width(); ++i) {
            std::uint32_t c = source.getPixel(i, j);
            if ((c >> 24) != 0) rect(x + i * scale, y + j * scale, scale, scale, c);
        }
}

void Canvas::darken() {
    auto& px = bitmap_.mutablePixels();
    // Outline pixels keep their colour so that the drawing's lines survive; setting the alpha bits
    // makes the comparison ignore transparency.
    for (auto& p : px)
        if ((p >> 24) != 0 && (p | 0xFF000000u) != palette_.outline()) p = palette_.darker(p);
}

void Canvas::lighten() {
    auto& px = bitmap_.mutablePixels();
    for (auto& p : px)
        if ((p >> 24) != 0 && (p | 0xFF000000u) != palette_.outline()) p = palette_.lighter(p);
}

void Canvas::grey(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            std::uint32_t p = bitmap_.getPixel(i, j);
            if ((p >> 24) != 0) put(i, j, palette_.greyed(p));
        }
}

// Unlike darken() and lighten(), both grey() versions change outline pixels as well.
void Canvas::grey() {
    auto& px = bitmap_.mutablePixels();
    for (auto& p : px)
        if ((p >> 24) != 0) p = palette_.greyed(p);
}

}  // namespace uiart
