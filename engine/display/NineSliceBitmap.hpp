// A bitmap drawn in nine slices at any size: the corners keep their pixels, the edges stretch
// along one axis and the centre along both. Setting width or height resizes it (no scaling).
#pragma once

#include <array>
#include <memory>

#include "engine/display/DisplayObject.hpp"
#include "engine/graphics/BitmapData.hpp"

namespace engine {

class NineSliceBitmap : public DisplayObject {
public:
    // `centre` is the stretchable middle rectangle, in the bitmap's pixels.
    NineSliceBitmap(std::shared_ptr<BitmapData> data, PixelRect centre);

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    const PixelRect& centre() const { return centre_; }
    void setSize(double width, double height);
    void setWidth(double v) override;
    void setHeight(double v) override;
    Rect contentBounds() const override { return {0.0, 0.0, width_, height_}; }

    struct Slice {
        PixelRect source;
        Rect dest;
    };
    // The nine pieces at the current size, in local coordinates; empty pieces are left out.
    std::vector<Slice> slices() const;

private:
    std::shared_ptr<BitmapData> data_;
    PixelRect centre_;
    double width_;
    double height_;
};

}  // namespace engine
