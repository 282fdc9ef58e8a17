// Draws a display subtree into a BitmapData.
#include "engine/render/BitmapCapture.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// Wraps the bitmap's own pixels in an SDL surface and lets a temporary Renderer draw the subtree
// into them, so nothing has to be copied back. capture fills a new bitmap with the background and
// goes through draw.
void BitmapCapture::draw(const DisplayObject& object, BitmapData& target, const Transform2D& transform) {
    if (target.isEmpty()) return;
    auto& pixels = target.mutablePixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), target.width(), target.height(), 32,
                                                              target.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("capture: cannot wrap the bitmap: ") + SDL_GetError());
    {
        // The inner scope ends the renderer before the surface it draws to is freed.
        Renderer renderer(surface);
        renderer.drawSubtree(object, transform);
    }
    // Frees the wrapper alone; the pixels still belong to the bitmap.
    SDL_FreeSurface(surface);
}

BitmapData BitmapCapture::capture(const DisplayObject& object, int width, int height, std::uint32_t background) {
    BitmapData out(width, height, background);
    draw(object, out);
    return out;
}

}  // namespace engine
