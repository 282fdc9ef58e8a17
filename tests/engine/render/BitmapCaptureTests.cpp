// Drawing display objects into bitmaps.
#include "render/BitmapCapture.hpp"

#include <gtest/gtest.h>

#include "display/Bitmap.hpp"
#include "display/Shape.hpp"
#include "display/Sprite.hpp"

namespace engine {
namespace {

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
    BitmapCapture::draw(s, target, Transform2D{2, 2, 2, 2});
    EXPECT_GT(target.revision(), before);
    EXPECT_EQ(target.getPixel(1, 1), 0xFF0000FFu);
    std::uint32_t p = target.getPixel(3, 3);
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
