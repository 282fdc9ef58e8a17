// What the renderer draws, read back as pixels through a capture.
#include "engine/render/Renderer.hpp"

#include <gtest/gtest.h>

#include "engine/app/Stage.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/NineSliceBitmap.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/render/BitmapCapture.hpp"

namespace engine {
namespace {

// Draws small stages and compares single pixels with colours worked out by hand. Tests that need
// only a picture go through shot, which captures the stage over opaque black, so an uncovered
// pixel reads as this value. Tests of what the renderer keeps between frames drive a Renderer
// through an SDL software renderer and read its surface directly. checker supplies four different
// colours, so a flip or a wrong source pixel shows up as a wrong colour.
constexpr std::uint32_t kBlack = 0xFF000000;

std::shared_ptr<BitmapData> checker() {
    // 2x2: red, green / blue, white.
    auto d = std::make_shared<BitmapData>(2, 2);
    d->setPixel(0, 0, 0xFFFF0000);
    d->setPixel(1, 0, 0xFF00FF00);
    d->setPixel(0, 1, 0xFF0000FF);
    d->setPixel(1, 1, 0xFFFFFFFF);
    return d;
}

// The size comes from the stage, so coordinates in the picture are stage coordinates.
BitmapData shot(Stage& stage) { return BitmapCapture::capture(stage, stage.stageWidth(), stage.stageHeight(), kBlack); }

TEST(Renderer, scales_bitmaps_by_nearest_neighbour) {
    Stage stage(8, 8);
    auto* b = stage.addChild(std::make_unique<Bitmap>(checker()));
    // Each art pixel becomes a 4 by 4 block, so the colour changes between 3 and 4.
    b->setScale(4);
    BitmapData out = shot(stage);
    EXPECT_EQ(out.getPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(4, 0), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel(7, 7), 0xFFFFFFFFu);
    EXPECT_EQ(out.getPixel(0, 4), 0xFF0000FFu);
}

TEST(Renderer, negative_scale_mirrors) {
    Stage stage(4, 2);
    auto* b = stage.addChild(std::make_unique<Bitmap>(checker()));
    b->setScaleX(-2);
    b->setScaleY(1);
    // A negative scale makes the art run left from its origin, over x -4 to 0. Moving it by 4
    // brings it back onto the stage, with art column 1 at x 0 and 1 and column 0 at x 2 and 3.
    b->setX(4);
    BitmapData out = shot(stage);
    EXPECT_EQ(out.getPixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel(3, 0), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(0, 1), 0xFFFFFFFFu);
}

TEST(Renderer, alpha_and_colour_transforms) {
    Stage stage(6, 1);
    auto white = std::make_shared<BitmapData>(1, 1, 0xFFFFFFFF);
    struct Case {
        std::function<void(DisplayObject&)> arrange;
        std::uint32_t expected;
    };
    // The art is white on a black ground. Half alpha gives 127.5, close to 0x80, a tint replaces
    // the colour, and the multiply keeps red, removes green and halves blue.
    std::vector<Case> cases = {
        {[](DisplayObject& o) { o.setAlpha(0.5); }, 0xFF808080},
        {[](DisplayObject& o) { o.setColorTransform(ColorTransform::tint(0x123456)); }, 0xFF123456},
        {[](DisplayObject& o) { o.setColorTransform(ColorTransform::multiply(1, 0, 0.5)); }, 0xFFFF0080},
        {[](DisplayObject& o) { o.setAlpha(0); }, kBlack},
        {[](DisplayObject& o) { o.setVisible(false); }, kBlack},
        {[](DisplayObject&) {}, 0xFFFFFFFF},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case gets its own one-pixel column, so a single capture covers them all.
        auto* b = stage.addChild(std::make_unique<Bitmap>(white));
        b->setX(static_cast<double>(i));
        cases[i].arrange(*b);
    }
    BitmapData out = shot(stage);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::uint32_t got = out.getPixel(static_cast<int>(i), 0);
        for (int shift : {0, 8, 16}) {
            int g = (got >> shift) & 0xFF, e = (cases[i].expected >> shift) & 0xFF;
            EXPECT_NEAR(g, e, 2) << "case " << i;
        }
    }
}

TEST(Renderer, parent_alpha_and_tint_reach_children) {
    Stage stage(2, 1);
    auto* parent = stage.addChild(std::make_unique<Sprite>());
    // The parent's tint has to replace the child's red. Multiplying red by green would give black
    // instead.
    parent->setColorTransform(ColorTransform::tint(0x00FF00));
    auto* s = parent->addChild(std::make_unique<Shape>());
    s->graphics().fillRect(0, 0, 1, 1, 0xFF0000);
    BitmapData out = shot(stage);
    EXPECT_EQ(out.getPixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel(1, 0), kBlack);
}

TEST(Renderer, clip_rects_and_masks_clip_pixels) {
    Stage stage(10, 10);
    auto* clipped = stage.addChild(std::make_unique<Shape>());
    clipped->graphics().fillRect(0, 0, 10, 5, 0xFF0000);
    // Starts at x 2 and is 3 wide, so columns 2, 3 and 4 remain and column 5 is already cut off.
    clipped->setClipRect(Rect{2, 0, 3, 5});
    auto* masked = stage.addChild(std::make_unique<Sprite>());
    masked->setY(5);
    masked->graphics().fillRect(0, 0, 10, 5, 0x0000FF);
    auto* mask = stage.addChild(std::make_unique<Shape>());
    mask->graphics().fillRect(6, 6, 2, 2, 0xFFFFFF);
    // The mask is placed by its own position in the tree. If it followed the sprite's offset of 5,
    // it would start at row 11, off the stage. It is also the topmost child and white, yet 6,6
    // must come out blue, so a mask is not drawn itself.
    masked->setMask(mask);
    BitmapData out = shot(stage);
    EXPECT_EQ(out.getPixel(1, 0), kBlack);
    EXPECT_EQ(out.getPixel(2, 0), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(4, 4), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(5, 0), kBlack);
    EXPECT_EQ(out.getPixel(5, 5), kBlack);
    EXPECT_EQ(out.getPixel(6, 6), 0xFF0000FFu);
    EXPECT_EQ(out.getPixel(7, 7), 0xFF0000FFu);
    EXPECT_EQ(out.getPixel(8, 8), kBlack);
    EXPECT_EQ(out.getPixel(6, 5), kBlack);
}

TEST(Renderer, rounded_rects_leave_corners_and_alpha_blends) {
    Stage stage(20, 20);
    auto* s = stage.addChild(std::make_unique<Shape>());
    // With a radius of 8 the corner pixels fall outside the curve, while 10,0 and 0,10 lie on the
    // straight parts of the edges.
    s->graphics().fillRoundRect(0, 0, 20, 20, 8, 0xFFFFFF);
    // Covers pixels 8 to 11. Half red over white leaves red at 255 and brings green down to about
    // 127.
    s->graphics().fillRect(8, 8, 4, 4, 0xFF0000, 0.5);
    BitmapData out = shot(stage);
    EXPECT_EQ(out.getPixel(0, 0), kBlack);
    EXPECT_EQ(out.getPixel(19, 19), kBlack);
    EXPECT_EQ(out.getPixel(10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(out.getPixel(0, 10), 0xFFFFFFFFu);
    std::uint32_t mid = out.getPixel(9, 9);
    EXPECT_EQ((mid >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>((mid >> 8) & 0xFF), 0x7F, 2);
}

TEST(Renderer, nine_slice_keeps_corners) {
    auto d = std::make_shared<BitmapData>(3, 3, 0xFF00FF00);
    d->setPixel(0, 0, 0xFFFF0000);
    d->setPixel(2, 2, 0xFF0000FF);
    Stage stage(10, 6);
    // The rectangle marks the centre pixel as the part that stretches, leaving borders one pixel
    // wide. At 10 by 6 red and blue must still fill one pixel each, where a plain stretch would
    // spread them over about three columns.
    auto* n = stage.addChild(std::make_unique<NineSliceBitmap>(d, PixelRect{1, 1, 1, 1}));
    n->setSize(10, 6);
    BitmapData out = shot(stage);
    EXPECT_EQ(out.getPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel(9, 5), 0xFF0000FFu);
    EXPECT_EQ(out.getPixel(8, 5), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel(5, 3), 0xFF00FF00u);
}

TEST(Renderer, whole_number_scales_of_a_part_and_mirrored_match_the_art) {
    Stage stage(6, 6);
    // Takes only the right column of the art, green above white. At scale 3 it fills x 0 to 2,
    // with the change of colour between rows 2 and 3.
    auto* part = stage.addChild(std::make_unique<Bitmap>(checker(), PixelRect{1, 0, 1, 2}));
    part->setScale(3);
    auto* mirrored = stage.addChild(std::make_unique<Bitmap>(checker()));
    mirrored->setScaleX(-1.5);
    mirrored->setScaleY(3);
    // At -1.5 the art is 3 pixels wide and runs left from x 6 to x 3. Column 4 straddles both art
    // columns and is not checked.
    mirrored->setX(6);
    BitmapData out = shot(stage);
    EXPECT_EQ(out.getPixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel(2, 2), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel(1, 4), 0xFFFFFFFFu);
    // Mirrored at 1.5: green on the left (x 3), red on the right (x 5).
    EXPECT_EQ(out.getPixel(3, 0), 0xFF00FF00u);
    EXPECT_EQ(out.getPixel(5, 0), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(5, 5), 0xFF0000FFu);
}

// The SDL renderer is made from the surface, so surface must stay declared first, and the
// destructor releases the two in reverse order. A Renderer using sdl has to be declared after this
// object, so that it goes first.
struct SoftwareTarget {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    SoftwareTarget(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::uint32_t pixel(int x, int y) const {
        // The pitch is in bytes, so it is divided by 4 to step through rows of 32-bit pixels.
        return static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};

TEST(Renderer, an_opaque_background_replaces_the_clear_until_it_gains_transparency) {
    SoftwareTarget target(4, 4);
    ASSERT_NE(target.sdl, nullptr);
    Renderer r(target.sdl);
    Stage stage(4, 4);
    auto background = std::make_shared<BitmapData>(2, 2, 0xFF0000FF);
    stage.addChild(std::make_unique<Bitmap>(background))->setScale(2);
    auto* red = stage.addChild(std::make_unique<Shape>());
    red->graphics().fillRect(0, 0, 1, 1, 0xFF0000);
    r.render(stage);
    // The second frame starts on a surface that already holds the first one.
    r.render(stage);
    EXPECT_EQ(target.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(3, 3), 0xFF0000FFu);
    stage.removeChild(red);
    // This art pixel covers stage pixels 0 and 1 both ways, including the place the red square
    // had. The renderer is not told, so it has to notice by itself that the background is no
    // longer opaque.
    background->setPixel(0, 0, 0x00000000);
    r.render(stage);
    // Cleared to black first: no trace of the red square under the now transparent corner.
    EXPECT_EQ(target.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(target.pixel(3, 3), 0xFF0000FFu);
}

TEST(Renderer, textures_are_cached_and_reuploaded_on_new_pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        // The inner block ends the Renderer before SDL_DestroyRenderer runs, because its cached
        // textures belong to that SDL renderer.
        Renderer r(sdl);
        Stage stage(4, 4);
        auto data = std::make_shared<BitmapData>(2, 2, 0xFFFF0000);
        stage.addChild(std::make_unique<Bitmap>(data));
        stage.addChild(std::make_unique<Bitmap>(data))->setX(2);
        EXPECT_TRUE(r.needsRender(stage));
        r.render(stage);
        // Both bitmaps share one BitmapData, so there is one upload for two draw calls.
        EXPECT_EQ(r.textures().uploads(), 1u);
        EXPECT_EQ(r.drawCalls(), 2);
        EXPECT_FALSE(r.needsRender(stage));
        data->setPixel(0, 0, 0xFF00FF00);
        EXPECT_TRUE(r.needsRender(stage));
        r.render(stage);
        EXPECT_EQ(r.textures().uploads(), 2u);
        // Index 2 is pixel 2,0, the top left of the second bitmap, so the single new upload
        // reached that one as well.
        EXPECT_EQ(static_cast<const std::uint32_t*>(surface->pixels)[2], 0xFF00FF00u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine
