// Lays frames out in shelves, left to right, each in its own separated cell.
#include "tools/uiart/PreviewSheet.hpp"

#include <algorithm>

namespace uiart {

namespace {
constexpr std::uint32_t kGround = 0xFF141020;
constexpr std::uint32_t kCell = 0xFF1E1A2C;
constexpr std::uint32_t kSeparator = 0xFF4A4560;
// In sheet pixels, so the margin stays the same at every scale.
constexpr int kPad = 3;
}  // namespace

// Places all frames first, because the sheet's size depends on the layout, and then draws them.
// places[i] belongs to frames[i].
engine::BitmapData PreviewSheet::compose(const std::vector<DrawnFrame>& frames, int scale, int maxWidth) {
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = 1, y = 1, shelf = 0, width = 1;
    for (const auto& f : frames) {
        int w = f.pixels.width() * scale + 2 * kPad, h = f.pixels.height() * scale + 2 * kPad;
        // The test x > 1 keeps a frame wider than maxWidth alone on its shelf instead of wrapping
        // forever downwards; the sheet then grows wider than maxWidth.
        if (x + w + 1 > maxWidth && x > 1) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        places.push_back({x, y});
        x += w + 1;
        width = std::max(width, x);
        shelf = std::max(shelf, h);
    }
    engine::BitmapData sheet(width, y + shelf + 1, kGround);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        int w = f.pixels.width() * scale + 2 * kPad, h = f.pixels.height() * scale + 2 * kPad;
        // One pixel larger than the cell on every side. Cells are w + 1 apart, so neighbours share
        // a single separator line. The fills that follow cover its inside, so this order matters.
        sheet.fillRect({places[i].x - 1, places[i].y - 1, w + 2, h + 2}, kSeparator);
        sheet.fillRect({places[i].x, places[i].y, w, h}, kGround);
        sheet.fillRect({places[i].x + kPad, places[i].y + kPad, w - 2 * kPad, h - 2 * kPad}, kCell);
        engine::BitmapData big = f.pixels.scaledBy(scale);
        sheet.copyPixels(big, {0, 0, big.width(), big.height()}, places[i].x + kPad, places[i].y + kPad, true);
    }
    return sheet;
}

}  // namespace uiart
