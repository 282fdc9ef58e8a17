// Tests of Pixel: channels of a 32-bit ARGB colour and its text.
#include <gtest/gtest.h>

#include "src/Tamsa/tweens/Pixel.hpp"

using tamsa::Pixel;

TEST(Pixel, channels_compose_the_colour_and_print_without_leading_zeros) {
    // The order is alpha, red, green, blue: 0x80, 0x0A, 0x00, 0xFF. Text is hexadecimal unless a
    // base is passed.
    Pixel p(128, 10, 0, 255);
    EXPECT_EQ(p.toStringARGB(), "A:80 R:A G:0 B:FF");
    EXPECT_EQ(p.toString(), p.toStringARGB());
    EXPECT_EQ(p.color(), 0x800A00FFu);
    EXPECT_EQ(p.toStringARGB(10), "A:128 R:10 G:0 B:255");
    EXPECT_EQ(Pixel(0xFF112233u).toStringGreen(), "22");
}

TEST(Pixel, a_channel_write_outside_0_to_255_is_ignored) {
    Pixel p(0x01020304u);
    // The nearest values outside the range. Masked to 8 bits they would give 255 and 0, so the
    // unchanged colour shows they are dropped.
    for (int bad : {-1, 256}) {
        p.setRed(bad);
        p.setAlpha(bad);
    }
    EXPECT_EQ(p.color(), 0x01020304u);
    p.setBlue(0xAA);
    EXPECT_EQ(p.color(), 0x010203AAu);
}
