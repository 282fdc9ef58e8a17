// A leaf that draws a shared BitmapData (or one rectangle of it), always nearest-neighbour.
// Mirroring is a negative scaleX or scaleY.
#pragma once

#include <memory>
#include <optional>

#include "engine/display/DisplayObject.hpp"
#include "engine/graphics/BitmapData.hpp"

namespace engine {

class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<BitmapData> data, std::optional<PixelRect> sourceRect = std::nullopt);

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    // The part of the bitmap shown (whole bitmap when unset); clipped to the bitmap.
    const std::optional<PixelRect>& sourceRect() const { return sourceRect_; }
    void setSourceRect(std::optional<PixelRect> rect);
    // The pixel rectangle actually drawn.
    PixelRect shownRect() const;

    Rect contentBounds() const override;

private:
    std::shared_ptr<BitmapData> data_;
    std::optional<PixelRect> sourceRect_;
};

}  // namespace engine
