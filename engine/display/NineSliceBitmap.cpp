// A bitmap drawn in nine slices at any size.
#include "engine/display/NineSliceBitmap.hpp"

#include <algorithm>

namespace engine {

// Cuts a bitmap into a three by three grid around a centre rectangle and maps each cell to the
// current size. The constructor forces the centre inside the bitmap and starts at the bitmap's own
// size, or 0 by 0 without data. After that setSize stores a new size, and slices works out the
// pieces afresh on each call.
NineSliceBitmap::NineSliceBitmap(std::shared_ptr<BitmapData> data, PixelRect centre)
    : data_(std::move(data)), centre_(centre) {
    int w = data_ ? data_->width() : 0, h = data_ ? data_->height() : 0;
    centre_.x = std::clamp(centre_.x, 0, w);
    centre_.y = std::clamp(centre_.y, 0, h);
    // Relies on x and y being clamped already, which keeps the upper limit from going below zero.
    centre_.width = std::clamp(centre_.width, 0, w - centre_.x);
    centre_.height = std::clamp(centre_.height, 0, h - centre_.y);
    width_ = w;
    height_ = h;
}

void NineSliceBitmap::setSize(double width, double height) {
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    markChanged();
}

void NineSliceBitmap::setWidth(double v) { setSize(v, height_); }
void NineSliceBitmap::setHeight(double v) { setSize(width_, v); }

std::vector<NineSliceBitmap::Slice> NineSliceBitmap::slices() const {
    std::vector<Slice> out;
    if (!data_ || data_->isEmpty()) return out;
    const int bw = data_->width(), bh = data_->height();
    const int sx[4] = {0, centre_.x, centre_.x + centre_.width, bw};
    const int sy[4] = {0, centre_.y, centre_.y + centre_.height, bh};
    // Corners keep their size; when the whole is smaller than both corners they shrink evenly.
    auto edges = [](double total, int first, int last) {
        double fixed = first + last;
        // Borders of 20 and 40 in a total of 30 give k = 0.5 and cuts at 0, 10, 10, 30, leaving no
        // centre.
        double k = fixed > total && fixed > 0 ? total / fixed : 1.0;
        return std::array<double, 4>{0.0, first * k, total - last * k, total};
    };
    auto dx = edges(width_, sx[1], bw - sx[2]);
    auto dy = edges(height_, sy[1], bh - sy[2]);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            PixelRect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // A centre touching the bitmap's edge has no border there, so that row or column is
            // dropped.
            if (src.isEmpty() || dst.isEmpty()) continue;
            out.push_back({src, dst});
        }
    }
    return out;
}

}  // namespace engine
