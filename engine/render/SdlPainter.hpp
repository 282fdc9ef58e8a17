// Paints through an SDL renderer into its current target (the window with a GPU), from a texture
// per bitmap. On a software SDL renderer, bitmaps drawn at a whole-number scale come from
// pre-enlarged textures.
#pragma once

#include <SDL.h>

#include "engine/render/Painter.hpp"
#include "engine/render/TextureCache.hpp"

namespace engine {

class SdlPainter final : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return renderer_; }
    const TextureCache& textures() const { return textures_; }

    PixelRect targetBounds() const override;
    void beginPass() override;
    void endPass() override;
    void clear(const PixelRect& area, std::uint32_t argb) override;
    void drawImage(const BitmapData& image, const PixelRect& source, const PixelRect& dest, bool flipX, bool flipY,
                   const ColorTransform& colour, const PixelRect& clip) override;
    void fill(const PixelRect& rect, const std::vector<PixelRect>& rows, std::uint32_t argb,
              const PixelRect& clip) override;

private:
    void applyClip(const PixelRect& clip);

    // Larger enlargements are stretched at draw time rather than kept in memory.
    static constexpr long long kMaxPrescaledPixels = 4'194'304;

    SDL_Renderer* renderer_;
    TextureCache textures_;
    bool software_ = false;
    PixelRect currentClip_;
    bool currentClipSet_ = false;
};

}  // namespace engine
