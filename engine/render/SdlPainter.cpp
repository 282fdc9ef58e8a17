// Paints through an SDL renderer, from a texture per bitmap.
#include "engine/render/SdlPainter.hpp"

#include <vector>

namespace engine {

namespace {
SDL_Rect toSdl(const PixelRect& r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
    // SDL reads this hint when it creates a texture, so it has to be set before the first draw
    // makes one; "0" asks for nearest-neighbour sampling.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_RendererInfo info;
    // If the query fails, `info` is never read and `software_` stays false, so drawImage leaves
    // all stretching to SDL.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

PixelRect SdlPainter::targetBounds() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    // SDL reports a logical size of 0 x 0 when none is set; the output size in pixels is the
    // fallback.
    if (w == 0 || h == 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {0, 0, w, h};
}

void SdlPainter::beginPass() {
    // The renderer's clip may have been changed between passes, so the remembered one is dropped
    // and the next applyClip sets it again.
    currentClipSet_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::endPass() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // This advances the frame count by which the cache ages its textures, so it belongs exactly
    // once at the end of a pass.
    textures_.endFrame();
    currentClipSet_ = false;
}

void SdlPainter::clear(const PixelRect& area, std::uint32_t argb) {
    applyClip(area);
    // Without blending, the alpha of `argb` is written too, instead of mixing the colour with the
    // old picture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
    SDL_Rect r = toSdl(area);
    SDL_RenderFillRect(renderer_, &r);
}

void SdlPainter::fill(const PixelRect& rect, const std::vector<PixelRect>& rows, std::uint32_t argb,
                      const PixelRect& clip) {
    applyClip(clip);
    Uint8 a = argb >> 24;
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, a);
    if (rows.empty()) {
        SDL_Rect r = toSdl(rect);
        SDL_RenderFillRect(renderer_, &r);
    } else {
        std::vector<SDL_Rect> sdlRows;
        sdlRows.reserve(rows.size());
        for (const auto& row : rows) sdlRows.push_back(toSdl(row));
        SDL_RenderFillRects(renderer_, sdlRows.data(), static_cast<int>(sdlRows.size()));
    }
}

void SdlPainter::drawImage(const BitmapData& image, const PixelRect& source, const PixelRect& dest, bool flipX,
                           bool flipY, const ColorTransform& colour, const PixelRect& clip) {
    applyClip(clip);
    const SDL_Rect dst = toSdl(dest);
    TextureCache::Texture tex;
    // These stay at 255 for a transformed texture: its pixels already hold the colour, and
    // modulating them would apply it twice.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_Rect src = toSdl(source);
    // Whole-number enlargements in software: copy from a pre-enlarged texture, no stretching.
    int fx = src.w > 0 ? dst.w / src.w : 0, fy = src.h > 0 ? dst.h / src.h : 0;
    // A 16 x 16 source on 48 x 32 gives factors 3 and 2 and qualifies; on 50 x 32 it does not,
    // since 16 * 3 is not 50. The limit counts the whole enlarged image, because getScaled
    // enlarges all of it.
    bool prescale = software_ && !colour.hasOffsets() && fx >= 1 && fy >= 1 && (fx > 1 || fy > 1) &&
                    dst.w == src.w * fx && dst.h == src.h * fy &&
                    static_cast<long long>(image.width()) * fx * image.height() * fy <= kMaxPrescaledPixels;
    if (colour.hasOffsets()) {
        tex = textures_.getTransformed(image, colour);
    } else {
        bool stretch = !prescale && software_ && (dst.w != src.w || dst.h != src.h) &&
                       static_cast<long long>(dst.w) * dst.h <= kMaxPrescaledPixels;
        if (prescale) {
            tex = textures_.getScaled(image, fx, fy);
            // The source rectangle moves into the enlarged texture: column 5 at factor 3 starts at
            // 15. Source and destination then have equal sizes.
            src = {src.x * fx, src.y * fy, dst.w, dst.h};
        } else if (stretch && (tex = textures_.getStretched(image, source, dst.w, dst.h)).texture) {
            src = {0, 0, dst.w, dst.h};
        } else {
            // Also reached when getStretched returned no texture; SDL then stretches while
            // drawing.
            tex = textures_.get(image);
        }
        r = toByte(colour.redMultiplier);
        g = toByte(colour.greenMultiplier);
        b = toByte(colour.blueMultiplier);
        a = toByte(colour.alphaMultiplier);
    }
    if (!tex.texture) return;
    // Modulation and blend mode stay on the cached texture between draws, so they are set every
    // time, even to 255.
    SDL_SetTextureColorMod(tex.texture, r, g, b);
    SDL_SetTextureAlphaMod(tex.texture, a);
    SDL_SetTextureBlendMode(tex.texture, tex.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, tex.texture, &src, &dst);
    else SDL_RenderCopyEx(renderer_, tex.texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::applyClip(const PixelRect& clip) {
    // Many items in a row can share a clip; SDL is called only when it differs.
    if (currentClipSet_ && clip == currentClip_) return;
    SDL_Rect r = toSdl(clip);
    SDL_RenderSetClipRect(renderer_, &r);
    currentClip_ = clip;
    currentClipSet_ = true;
}

}  // namespace engine
