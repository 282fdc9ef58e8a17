// Bitmaps over shared pixels.
#include "engine/display/Bitmap.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks that bitmaps show all or part of one shared picture.
TEST(Bitmap, shows_a_rectangle_of_shared_pixels) {
    auto data = std::make_shared<BitmapData>(8, 6);
    Bitmap whole(data);
    // Asks for 10 rows from row 1 of 6, so 5 are left.
    Bitmap part(data, PixelRect{2, 1, 4, 10});
    EXPECT_EQ(whole.contentBounds(), (Rect{0, 0, 8, 6}));
    EXPECT_EQ(part.shownRect(), (PixelRect{2, 1, 4, 5}));
    EXPECT_DOUBLE_EQ(part.width(), 4);
    EXPECT_EQ(Bitmap().contentBounds(), Rect{});
}

}  // namespace
}  // namespace engine
