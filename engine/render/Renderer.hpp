// Draws a display tree with an SDL renderer: nearest-neighbour always, blending off for
// opaque art, alpha and colour transforms through texture modulation where it can express
// them, clip rects for clip rectangles and masks. On a software renderer, bitmaps drawn at a
// whole-number scale come from pre-enlarged textures (a copy is much cheaper than a stretch).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "display/ColorTransform.hpp"
#include "display/Transform2D.hpp"
#include "render/TextureCache.hpp"

namespace engine {

class DisplayObject;
class Bitmap;
class NineSliceBitmap;
class Graphics;

class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // True when the tree changed, or a bitmap it shows has new pixels, since the last render.
    bool needsRender(const DisplayObject& root) const;
    // Clears to `background` (0xAARRGGBB) and draws the whole tree. Does not present.
    void render(DisplayObject& root, std::uint32_t background = 0xFF000000);
    // Draws `object` with `transform` in place of its own position and scale, over what is there.
    void drawSubtree(const DisplayObject& object, const Transform2D& transform);

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    const TextureCache& textures() const { return textures_; }
    // Draw calls issued by the last render (for tests and benchmarks).
    int drawCalls() const { return drawCalls_; }

private:
    struct State {
        Transform2D transform;
        ColorTransform colour;
        SDL_Rect clip{0, 0, 0, 0};
        bool clipped = false;
    };

    void drawNode(const DisplayObject& node, const State& parent, const Transform2D* replaceLocal);
    void drawGraphics(const Graphics& graphics, const State& state);
    void drawImage(const BitmapData& data, const SDL_Rect& source, const Rect& dest, const State& state);
    void applyClip(const State& state);
    bool anyStale(const DisplayObject& node) const;
    bool firstDrawCoversTarget(const DisplayObject& root) const;

    // Larger enlargements are stretched at draw time rather than kept in memory.
    static constexpr long long kMaxPrescaledPixels = 4'194'304;

    SDL_Renderer* renderer_;
    TextureCache textures_;
    bool software_ = false;
    SDL_Rect currentClip_{0, 0, 0, 0};
    bool currentClipped_ = false;
    int drawCalls_ = 0;
    Transform2D rootToTarget_;
    // Revisions of the bitmaps the last render drew, to notice new pixels without a tree change.
    std::unordered_map<std::uint64_t, std::uint64_t> drawnRevisions_;
};

}  // namespace engine
