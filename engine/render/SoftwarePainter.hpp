// Paints into a 32-bit surface with our own loops (SoftwareCanvas): headless, the window without a
// GPU, captures.
#pragma once

#include <SDL.h>

#include "engine/render/OpacityTable.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/SoftwareCanvas.hpp"

namespace engine {

class SoftwarePainter final : public Painter {
public:
    // `target` is ARGB8888 or RGB888 (std::invalid_argument for any other format); `opacity` says
    // which bitmaps can be copied without blending.
    SoftwarePainter(SDL_Surface* target, OpacityTable& opacity);

    PixelRect targetBounds() const override { return {0, 0, canvas_.width(), canvas_.height()}; }
    void beginPass() override {}
    void endPass() override {}
    void clear(const PixelRect& area, std::uint32_t argb) override;
    void drawImage(const BitmapData& image, const PixelRect& source, const PixelRect& dest, bool flipX, bool flipY,
                   const ColorTransform& colour, const PixelRect& clip) override;
    void fill(const PixelRect& rect, const std::vector<PixelRect>& rows, std::uint32_t argb,
              const PixelRect& clip) override;

private:
    static SoftwareCanvas canvasOf(SDL_Surface* target);

    OpacityTable& opacity_;
    SoftwareCanvas canvas_;
};

}  // namespace engine
