// Redrawing only what changed: what a render redraws, and that the picture always equals a
// full redraw of the same tree.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Stage.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"

namespace engine {
namespace {

// Applies a change to a tree, draws it once through renderChanges into a surface kept between
// calls and once through render into a fresh one, and compares the pixels. renderChanges has to
// run once before the change, so that the renderer has a picture to compare with. The returned
// rectangles are summed to bound how much was redrawn. The last two tests leave the renderer out
// and check SoftwareCanvas against the arithmetic in blendOne. Surface owns its SDL surface, so
// tests declare it before the Renderer that draws into it.
struct Surface {
    SDL_Surface* surface;
    Surface(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Surface() { SDL_FreeSurface(surface); }
    std::vector<std::uint32_t> pixels() const {
        // Read as one run of w * h pixels, which relies on rows without padding, as four-byte
        // pixels give here. The result is a copy that later drawing leaves alone.
        auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + surface->w * surface->h};
    }
};

// Overlapping rectangles count twice, so the sum is never less than the number of pixels covered.
long long areaOf(const std::vector<PixelRect>& rects) {
    long long a = 0;
    for (const auto& r : rects) a += static_cast<long long>(r.width) * r.height;
    return a;
}

// A 64x64 stage: a background, a sprite holding two small bitmaps, a shape.
struct Scene {
    Stage stage{64, 64};
    std::shared_ptr<BitmapData> backgroundArt = std::make_shared<BitmapData>(32, 32, 0xFF203040);
    std::shared_ptr<BitmapData> clipArt = std::make_shared<BitmapData>(4, 4, 0xFFFF8000);
    // These four pointers are borrowed: the tree owns the objects, and a pointer goes stale once
    // its object is removed and let go.
    Sprite* group;
    Bitmap* a;
    Bitmap* b;
    Shape* shape;
    Scene() {
        for (int i = 0; i < 32; ++i) backgroundArt->setPixel(i, i, 0xFFFFFFFF);
        // The art is 32 pixels wide and drawn at twice its size, so it covers the whole stage.
        stage.addChild(std::make_unique<Bitmap>(backgroundArt))->setScale(2);
        group = stage.addChild(std::make_unique<Sprite>());
        a = group->addChild(std::make_unique<Bitmap>(clipArt));
        a->setPosition(4, 4);
        b = group->addChild(std::make_unique<Bitmap>(std::make_shared<BitmapData>(6, 6, 0x80FFFFFF)));
        // The group spans 4 to 26 both ways, from the start of a to the end of b. That is the 22
        // by 22 area the restack case allows.
        b->setPosition(20, 20);
        shape = stage.addChild(std::make_unique<Shape>());
        shape->graphics().fillRoundRect(40, 40, 16, 12, 4, 0x00FF00, 0.75);
    }
};

TEST(RendererChanges, a_still_tree_redraws_nothing) {
    Scene scene;
    Surface target(64, 64);
    Renderer r(target.surface);
    // The first call has nothing to compare with, so it redraws all 4096 pixels.
    EXPECT_EQ(areaOf(r.renderChanges(scene.stage)), 64 * 64);
    EXPECT_FALSE(r.needsRender(scene.stage));
    EXPECT_TRUE(r.renderChanges(scene.stage).empty());
    // Setting what is already there, or rebuilding the same picture, changes no pixel.
    scene.a->setPosition(4, 4);
    auto again = scene.group->removeChild(scene.a);
    // release gives up ownership before the pointer is wrapped again, so there is one owner
    // throughout. Index 0 restores the place below b; adding at the end would change the order.
    scene.a = scene.group->addChildAt(std::unique_ptr<Bitmap>(static_cast<Bitmap*>(again.release())), 0);
    // needsRender reports that the tree was touched, which can be true although renderChanges then
    // finds no area to redraw.
    EXPECT_TRUE(r.needsRender(scene.stage));
    EXPECT_TRUE(r.renderChanges(scene.stage).empty());
    // A new bitmap showing the same picture at the same place, as a clip making its frame again.
    scene.group->removeChild(scene.a);
    scene.a = scene.group->addChildAt(std::make_unique<Bitmap>(scene.clipArt), 0);
    scene.a->setPosition(4, 4);
    EXPECT_TRUE(r.renderChanges(scene.stage).empty());
}

TEST(RendererChanges, a_picture_passing_under_an_unchanged_one_is_redrawn) {
    // Two objects trade places in the stacking order while one between them stays put.
    Stage stage(16, 16);
    auto red = std::make_shared<BitmapData>(8, 8, 0xFFFF0000);
    auto blue = std::make_shared<BitmapData>(8, 8, 0xFF0000FF);
    auto* a = stage.addChild(std::make_unique<Bitmap>(red));
    auto* middle = stage.addChild(std::make_unique<Bitmap>(blue));
    middle->setPosition(4, 4);
    auto* b = stage.addChild(std::make_unique<Bitmap>(red));
    b->setPosition(6, 6);
    Surface partial(16, 16), full(16, 16);
    Renderer changes(partial.surface), whole(full.surface);
    changes.renderChanges(stage);
    // The middle object does not change, yet pixels it shares with the others do: 5,5 turns from
    // blue to red and 10,10 from red to blue.
    stage.swapChildren(a, b);
    changes.renderChanges(stage);
    whole.render(stage);
    EXPECT_EQ(partial.pixels(), full.pixels());
}

TEST(RendererChanges, a_shown_object_at_alpha_zero_does_not_keep_the_frame_drawing) {
    Scene scene;
    scene.group->setAlpha(0.0);
    Surface target(64, 64);
    Renderer r(target.surface);
    r.renderChanges(scene.stage);
    // Once rendered, the invisible group must count as up to date. Otherwise a loop that asks
    // needsRender would draw every frame for nothing.
    EXPECT_FALSE(r.needsRender(scene.stage));
}

TEST(RendererChanges, each_change_redraws_its_own_area_and_matches_a_full_redraw) {
    struct Case {
        std::string name;
        std::function<void(Scene&)> change;
        // Largest area the change may redraw.
        long long maxArea;
    };
    // The limits follow from the sizes in Scene. A move takes a from columns 4 to 7 over to 10 to
    // 13, so the old and new places together span 10 by 4. One new art pixel may redraw the whole
    // bitmap that shows it, hence 16 for the clip and the full stage for the background.
    std::vector<Case> cases = {
        {"move", [](Scene& s) { s.a->setX(10); }, 10 * 4},
        {"alpha", [](Scene& s) { s.b->setAlpha(0.3); }, 36},
        {"new pixels", [](Scene& s) { s.clipArt->setPixel(0, 0, 0xFF0000FF); }, 16},
        {"hide", [](Scene& s) { s.shape->setVisible(false); }, 16 * 12},
        {"remove", [](Scene& s) { s.group->removeChild(s.b); }, 36},
        {"add", [](Scene& s) { s.group->addChild(std::make_unique<Bitmap>(s.clipArt))->setPosition(30, 2); }, 16},
        // Both bitmaps of the group now come after the shape: their common bounds.
        {"restack", [](Scene& s) { s.stage.setChildIndex(s.shape, 1); }, 22 * 22},
        {"clip rect",
         [](Scene& s) {
             // The rectangle ends at 22, so a stays whole while b, which runs from 20 to 26, keeps
             // only 2 by 2 pixels.
             s.group->setClipRect(Rect{0, 0, 22, 22});
         },
         22 * 22},
        {"fill", [](Scene& s) { s.shape->graphics().fillRect(0, 0, 2, 2, 0xFF0000); }, 4},
        {"tint", [](Scene& s) { s.a->setColorTransform(ColorTransform::tint(0x00FFFF)); }, 16},
        {"background art", [](Scene& s) { s.backgroundArt->setPixel(31, 0, 0xFF00FF00); }, 64 * 64},
    };
    for (const auto& c : cases) {
        // A new scene for each case keeps the changes from adding up.
        Scene scene;
        Surface partial(64, 64), full(64, 64);
        Renderer changes(partial.surface), whole(full.surface);
        // Gives the next call its picture to compare with. Without it that call would redraw the
        // full stage and exceed the small limits.
        changes.renderChanges(scene.stage);
        c.change(scene);
        EXPECT_TRUE(changes.needsRender(scene.stage)) << c.name;
        const auto& redrawn = changes.renderChanges(scene.stage);
        EXPECT_GT(areaOf(redrawn), 0) << c.name;
        EXPECT_LE(areaOf(redrawn), c.maxArea) << c.name;
        whole.render(scene.stage);
        EXPECT_EQ(partial.pixels(), full.pixels()) << c.name;
    }
}

// SDL's BLEND rule, one channel at a time.
std::uint32_t blendOne(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    std::uint32_t out = 0;
    for (int shift : {0, 8, 16, 24}) {
        // In the alpha channel the source counts as 255. With a at 128 over a target alpha of 128
        // this gives (32640 + 16256 + 127) / 255 = 192, where the 127 makes the division round to
        // nearest.
        std::uint32_t sc = shift == 24 ? 255 : (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

void expectNear(const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want,
                const std::string& what) {
    // Channels are compared one by one, as a packed pixel that is one level off in red differs by
    // 65536. The loop follows got, so want must be at least as long.
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(static_cast<int>((got[i] >> shift) & 0xFF), static_cast<int>((want[i] >> shift) & 0xFF), 1)
                << what << " pixel " << i;
}

TEST(RendererChanges, pictures_with_their_own_alpha_blend_as_one_pixel_at_a_time_would) {
    // Widths around the four-pixel steps, so that the tail of each row is covered too.
    for (int width : {1, 3, 4, 5, 9}) {
        BitmapData art(width, 1);
        // Alpha steps by 67 and wraps, giving 67, 134, 201 and then 12 at x 4. The colour product
        // peaks at 0xF9EAD8 for x 8, so it never spills into the alpha byte.
        for (int x = 0; x < width; ++x)
            art.setPixel(x, 0,
                         (static_cast<std::uint32_t>(x * 67 % 256) << 24) | static_cast<std::uint32_t>(x * 0x1F3D5B));
        // The formula gives alpha 0 at x 0. Making this pixel opaque puts a full replacement into
        // every width, even 1.
        art.setPixel(0, 0, 0xFF123456);
        // The target is itself half transparent, so the blending of its alpha channel is tested as
        // well.
        std::vector<std::uint32_t> fast(static_cast<std::size_t>(width), 0x80336699u);
        std::vector<std::uint32_t> slow = fast;
        SoftwareCanvas canvas(fast.data(), width, 1, width);
        canvas.drawImage(art, false, {0, 0, width, 1}, {0, 0, width, 1}, false, false, {}, {0, 0, width, 1});
        for (std::size_t i = 0; i < slow.size(); ++i)
            slow[i] = blendOne(art.pixels()[i], slow[i], art.pixels()[i] >> 24);
        expectNear(fast, slow, "width " + std::to_string(width));
    }
}

TEST(RendererChanges, a_fade_blends_as_one_pixel_at_a_time_would) {
    for (int width : {1, 3, 4, 5, 9}) {
        BitmapData art(width, 2);
        for (int x = 0; x < width; ++x) {
            art.setPixel(x, 0, 0xFF000000u | static_cast<std::uint32_t>(x * 0x1F3D5B));
            // The subtraction stays within the colour bytes: at x 8 it takes off 0x505860 and
            // leaves alpha at 0xFF.
            art.setPixel(x, 1, 0xFFFFFFFFu - static_cast<std::uint32_t>(x * 0x0A0B0C));
        }
        for (double alpha : {0.0, 0.25, 0.5, 0.8, 1.0}) {
            std::vector<std::uint32_t> fast(static_cast<std::size_t>(width * 2), 0x80336699u);
            std::vector<std::uint32_t> slow = fast;
            SoftwareCanvas canvas(fast.data(), width, 2, width);
            canvas.drawImage(art, true, {0, 0, width, 2}, {0, 0, width, 2}, false, false,
                             ColorTransform::multiply(1, 1, 1, alpha), {0, 0, width, 2});
            // Rounds the factor to a byte, so 0.5 becomes 128 and 0.25 becomes 64.
            const auto a = static_cast<std::uint32_t>(alpha * 255.0 + 0.5);
            for (std::size_t i = 0; i < slow.size(); ++i)
                slow[i] = a == 0 ? slow[i] : blendOne(art.pixels()[i], slow[i], a);
            expectNear(fast, slow, "width " + std::to_string(width) + " alpha " + std::to_string(alpha));
        }
    }
}

}  // namespace
}  // namespace engine
