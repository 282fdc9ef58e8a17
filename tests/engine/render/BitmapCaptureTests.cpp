// Drawing display objects into bitmaps.
#include "engine/render/BitmapCapture.hpp"

#include <gtest/gtest.h>

#include "engine/display/Bitmap.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {
namespace {

// Renders small display trees through BitmapCapture and reads the result back pixel by pixel.
// capture makes a new bitmap of the given size, transparent where nothing was drawn, while draw
// composites onto a bitmap the caller already holds and raises its revision. The pictures are a
// few pixels wide, so the expected colours can be worked out by hand.
TEST(BitmapCapture, draws_at_the_origin_ignoring_own_position) {
    Sprite s;
    s.setPosition(100, 100);
    s.graphics().fillRect(1, 1, 2, 2, 0xFF0000);
    BitmapData out = BitmapCapture::capture(s, 4, 4);
    EXPECT_EQ(out.getPixel(0, 0), 0u);
    EXPECT_EQ(out.getPixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel(3, 3), 0u);
    EXPECT_EQ(out.opaqueBounds(), (PixelRect{1, 1, 2, 2}));
}

TEST(BitmapCapture, composites_over_existing_pixels_with_a_transform) {
    BitmapData target(4, 4, 0xFF0000FF);
    Shape s;
    s.graphics().fillRect(0, 0, 1, 1, 0xFFFFFF, 0.5);
    std::uint64_t before = target.revision();
    // Scaled by 2 and moved by 2, the unit square covers pixels 2 and 3 both ways, so 1,1 stays as
    // it was.
    BitmapCapture::draw(s, target, Transform2D{2, 2, 2, 2});
    EXPECT_GT(target.revision(), before);
    EXPECT_EQ(target.getPixel(1, 1), 0xFF0000FFu);
    std::uint32_t p = target.getPixel(3, 3);
    // Half white over blue lifts red from 0 to about 128, while blue is 255 on both sides.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x80, 2);
    EXPECT_EQ(p & 0xFF, 0xFFu);
}

TEST(BitmapCapture, transparent_pixels_keep_the_target_transparent) {
    auto art = std::make_shared<BitmapData>(2, 1);
    art->setPixel(1, 0, 0xFF112233);
    Bitmap b(art);
    BitmapData out = BitmapCapture::capture(b, 2, 1);
    EXPECT_EQ(out.getPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(out.getPixel(1, 0), 0xFF112233u);
}

}  // namespace
}  // namespace engine

TEST(BitmapCapture, a_stretch_by_no_whole_factor_keeps_hard_pixel_edges) {
    auto data = std::make_shared<engine::BitmapData>(2, 2);
    data->setPixel(0, 0, 0xFFFF0000);
    data->setPixel(1, 0, 0xFF00FF00);
    data->setPixel(0, 1, 0xFF0000FF);
    data->setPixel(1, 1, 0xFFFFFFFF);
    engine::Sprite root;
    auto* bitmap = root.addChild(std::make_unique<engine::Bitmap>(data));
    // Two art pixels fill 5 by 3 output pixels, so the middle column and row straddle two of them.
    // Either colour may win there, but a mixture fails.
    bitmap->setScaleX(2.5);
    bitmap->setScaleY(1.5);
    auto shot = engine::BitmapCapture::capture(root, 5, 3);
    EXPECT_EQ(shot.getPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(shot.getPixel(4, 0), 0xFF00FF00u);
    EXPECT_EQ(shot.getPixel(0, 2), 0xFF0000FFu);
    EXPECT_EQ(shot.getPixel(4, 2), 0xFFFFFFFFu);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            auto c = shot.getPixel(x, y);
            EXPECT_TRUE(c == 0xFFFF0000u || c == 0xFF00FF00u || c == 0xFF0000FFu || c == 0xFFFFFFFFu)
                << "a blended pixel at " << x << "," << y;
        }
    }
}
