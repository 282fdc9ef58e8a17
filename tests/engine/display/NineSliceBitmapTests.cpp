// Nine-slice layout: corners kept, edges and centre stretched.
#include "engine/display/NineSliceBitmap.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks how a centre rect divides a bitmap into nine slices, listed row by row, and how setting a
// size lays them out again.
TEST(NineSliceBitmap, corners_keep_size_and_centre_stretches) {
    NineSliceBitmap n(std::make_shared<BitmapData>(12, 10), PixelRect{3, 2, 6, 5});
    n.setSize(40, 30);
    auto slices = n.slices();
    ASSERT_EQ(slices.size(), 9u);
    EXPECT_EQ(slices[0].source, (PixelRect{0, 0, 3, 2}));
    EXPECT_EQ(slices[0].dest, (Rect{0, 0, 3, 2}));
    EXPECT_EQ(slices[4].source, (PixelRect{3, 2, 6, 5}));
    // The 12x10 bitmap leaves borders of 3 and 3 across, 2 and 3 down: 40 - 6 = 34, 30 - 5 = 25.
    EXPECT_EQ(slices[4].dest, (Rect{3, 2, 34, 25}));
    EXPECT_EQ(slices[8].dest, (Rect{37, 27, 3, 3}));
    EXPECT_DOUBLE_EQ(n.width(), 40);
}

TEST(NineSliceBitmap, width_resizes_instead_of_scaling) {
    NineSliceBitmap n(std::make_shared<BitmapData>(12, 10), PixelRect{3, 2, 6, 5});
    // Changes the layout size, so scaleX stays 1.
    n.setWidth(100);
    EXPECT_DOUBLE_EQ(n.scaleX(), 1);
    EXPECT_DOUBLE_EQ(n.width(), 100);
    // The corners alone need 2 + 3 = 5.
    n.setHeight(1);
    // Smaller than both corners: they shrink evenly, nothing inverts.
    for (const auto& s : n.slices()) EXPECT_GE(s.dest.height, 0);
}

}  // namespace
}  // namespace engine
