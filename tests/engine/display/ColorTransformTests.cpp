// Colour transforms: tint, multiply, concatenation.
#include "engine/display/ColorTransform.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks colour transforms on single ARGB pixels, alone and joined.
TEST(ColorTransform, tint_turns_pixels_solid_and_keeps_alpha) {
    auto t = ColorTransform::tint(0x102030);
    EXPECT_EQ(t.apply(0x80FFFFFF), 0x80102030u);
    EXPECT_EQ(t.apply(0xFF000000), 0xFF102030u);
}

TEST(ColorTransform, multiply_scales_channels) {
    auto t = ColorTransform::multiply(0.5, 1.0, 0.0, 0.5);
    // Alpha 255 halves to 127.5 and rounds up to 0x80; red 0x80 becomes 0x40.
    EXPECT_EQ(t.apply(0xFF804020), 0x80404000u);
}

TEST(ColorTransform, concat_applies_inner_first) {
    auto parent = ColorTransform::multiply(0.5, 0.5, 0.5);
    auto child = ColorTransform::tint(0xFF0000);
    // Order matters: tinting first gives a halved red, tinting last would give full red.
    EXPECT_EQ(parent.concat(child).apply(0xFF00FF00), parent.apply(child.apply(0xFF00FF00)));
    EXPECT_TRUE(ColorTransform{}.isIdentity());
    EXPECT_TRUE(child.hasOffsets());
}

}  // namespace
}  // namespace engine
