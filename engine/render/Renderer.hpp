// Draws a display tree: nearest-neighbour always, blending off for opaque art, alpha and
// colour transforms, clip rects for clip rectangles and masks.
// Each render first lists what the tree draws (one item per picture or fill, in target pixels)
// and compares it with the list of the last render: only the rectangles where the two differ are
// redrawn, so a still screen costs nothing and a small moving clip costs its own area.
// The items are drawn by one of two painters: SoftwarePainter into a 32-bit surface with our own
// loops (headless, the window without a GPU, captures), or SdlPainter through an SDL renderer
// (the window with a GPU).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/ColorTransform.hpp"
#include "engine/display/Transform2D.hpp"
#include "engine/render/OpacityTable.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/TextureCache.hpp"

namespace engine {

class DisplayObject;
class Graphics;
class SdlPainter;

class Renderer {
public:
    // Draws through an SDL renderer, into its current target.
    explicit Renderer(SDL_Renderer* renderer);
    // Draws straight into a 32-bit surface (ARGB8888 or RGB888); throws std::invalid_argument
    // for any other format.
    explicit Renderer(SDL_Surface* target);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // True when the tree changed, or a bitmap the last render drew has new pixels, since then.
    bool needsRender(const DisplayObject& root) const;
    // Clears to `background` (0xAARRGGBB) and draws the whole tree. Does not present.
    void render(DisplayObject& root, std::uint32_t background = 0xFF000000);
    // Redraws only where the picture differs from the last render (everything the first time)
    // and returns those rectangles in target pixels; empty when nothing changed. Does not present.
    const std::vector<PixelRect>& renderChanges(DisplayObject& root, std::uint32_t background = 0xFF000000);
    // Forgets what the target shows (its pixels were lost): the next renderChanges draws everything.
    void forgetTarget() { drawnOnce_ = false; }
    // Draws `object` with `transform` in place of its own position and scale, over what is there.
    void drawSubtree(const DisplayObject& object, const Transform2D& transform);

    // The SDL renderer drawn through; null for a surface.
    SDL_Renderer* sdlRenderer() const;
    // The SDL renderer's textures; none for a surface.
    const TextureCache& textures() const;
    // Draw calls issued by the last render (for tests and benchmarks).
    int drawCalls() const { return drawCalls_; }
    // The rectangles the last render redrew.
    const std::vector<PixelRect>& changed() const { return changed_; }

private:
    struct State {
        Transform2D transform;
        ColorTransform colour;
        PixelRect clip;
        bool clipped = false;
    };
    // One picture or fill as the target shows it.
    struct Item {
        const DisplayObject* node = nullptr;
        int part = 0;
        std::shared_ptr<const BitmapData> data;
        std::uint64_t revision = 0;
        PixelRect source;
        PixelRect dest;
        bool flipX = false;
        bool flipY = false;
        ColorTransform colour;
        // Fills: the colour after the transform, and the rows of a rounded fill (none: `dest`).
        std::uint32_t argb = 0;
        std::vector<PixelRect> rows;
        PixelRect clip;
        bool clipped = false;
        // What the item can touch: `dest` inside the clip.
        PixelRect bounds;
        bool drawsSame(const Item& o) const;
    };

    void collect(const DisplayObject& node, const State& parent, const Transform2D* replaceLocal,
                 std::vector<Item>& out);
    void collectGraphics(const DisplayObject& node, const Graphics& graphics, const State& state,
                         std::vector<Item>& out);
    void collectImage(const DisplayObject& node, int part, const std::shared_ptr<const BitmapData>& data,
                      const PixelRect& source, const Rect& dest, const State& state, std::vector<Item>& out);
    void addDamage(const std::vector<Item>& before, const std::vector<Item>& now);
    void mergeDamage();
    void paint(const std::vector<Item>& items, const PixelRect& area, bool clear, std::uint32_t background);
    bool coversOpaque(const Item& item, const PixelRect& area);
    void drawItem(const Item& item, const PixelRect& clip);
    void keep(std::vector<Item>& items);
    void beginPass();

    // Before the painter: a SoftwarePainter reads it.
    OpacityTable opacity_;
    std::unique_ptr<Painter> painter_;
    // The painter when it draws through SDL.
    const SdlPainter* sdlPainter_ = nullptr;
    int drawCalls_ = 0;
    Transform2D rootToTarget_;
    std::vector<Item> drawn_;
    bool drawnOnce_ = false;
    PixelRect drawnTarget_;
    std::vector<PixelRect> changed_;
};

}  // namespace engine
