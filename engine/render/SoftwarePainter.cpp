// Paints into a 32-bit surface with our own loops.
#include "engine/render/SoftwarePainter.hpp"

#include <stdexcept>

namespace engine {

// The table is held by reference and must outlive the painter. canvasOf throws before the painter
// exists if the surface does not fit.
SoftwarePainter::SoftwarePainter(SDL_Surface* target, OpacityTable& opacity)
    : opacity_(opacity), canvas_(canvasOf(target)) {}

SoftwareCanvas SoftwarePainter::canvasOf(SDL_Surface* target) {
    // RGB888 is also 32 bits per pixel in SDL, with the top byte unused, so both formats take the
    // same 0xAARRGGBB words.
    if (!target || target->format->BytesPerPixel != 4 ||
        (target->format->format != SDL_PIXELFORMAT_ARGB8888 && target->format->format != SDL_PIXELFORMAT_RGB888))
        throw std::invalid_argument("renderer: the target surface must be ARGB8888 or RGB888");
    // SDL counts pitch in bytes, the canvas in pixels: 2560 becomes 640. The canvas keeps this
    // pointer, so the surface's pixels must stay in place while the painter is used.
    return SoftwareCanvas(static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4);
}

void SoftwarePainter::clear(const PixelRect& area, std::uint32_t argb) { canvas_.replace(area, argb); }

void SoftwarePainter::drawImage(const BitmapData& image, const PixelRect& source, const PixelRect& dest, bool flipX,
                                bool flipY, const ColorTransform& colour, const PixelRect& clip) {
    canvas_.drawImage(image, opacity_.isOpaque(image), source, dest, flipX, flipY, colour, clip);
}

void SoftwarePainter::fill(const PixelRect& rect, const std::vector<PixelRect>& rows, std::uint32_t argb,
                           const PixelRect& clip) {
    if (rows.empty()) {
        canvas_.fillRect(rect, argb, clip);
    } else {
        // Each row is blended separately, so below alpha 255 overlapping rows would darken or tint
        // their shared pixels twice.
        for (const auto& row : rows) canvas_.fillRect(row, argb, clip);
    }
}

}  // namespace engine
