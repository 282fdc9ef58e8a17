// A leaf that draws a shared BitmapData.
#include "engine/display/Bitmap.hpp"

#include <algorithm>

namespace engine {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, std::optional<PixelRect> sourceRect)
    : data_(std::move(data)), sourceRect_(sourceRect) {}

// Compares pointers, not pixels: passing the same BitmapData again after editing it marks nothing.
void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == data_) return;
    data_ = std::move(data);
    markChanged();
}

void Bitmap::setSourceRect(std::optional<PixelRect> rect) {
    if (rect == sourceRect_) return;
    sourceRect_ = rect;
    markChanged();
}

PixelRect Bitmap::shownRect() const {
    if (!data_) return {};
    PixelRect whole{0, 0, data_->width(), data_->height()};
    if (!sourceRect_) return whole;
    // Clips the source to the bitmap: x = -5 with width 20 on a bitmap 100 wide gives l = 0 and r
    // = 15, so 15 columns show. A source wholly outside ends with r <= l and draws nothing.
    int l = std::max(0, sourceRect_->x), t = std::max(0, sourceRect_->y);
    int r = std::min(whole.width, sourceRect_->x + sourceRect_->width);
    int b = std::min(whole.height, sourceRect_->y + sourceRect_->height);
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

// Starts at 0,0 wherever the source lies, so a source clipped at its left edge shows its first
// remaining column at the object's origin.
Rect Bitmap::contentBounds() const {
    PixelRect r = shownRect();
    if (r.isEmpty()) return {};
    return {0.0, 0.0, static_cast<double>(r.width), static_cast<double>(r.height)};
}

}  // namespace engine
