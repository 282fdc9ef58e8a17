// BitmapData: bounds, scaling, copy, blending, fill and PNG files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetError.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "tests/support/TempFolder.hpp"

using engine::BitmapData;
using engine::PixelRect;

// Checks pixel operations on small bitmaps whose results can be worked out by hand, then PNG
// reading and writing. Pixels are 32-bit values with alpha in the top byte, and a bitmap made
// without a colour starts transparent. Operations that reach over an edge are expected to clip
// rather than fail, while unreadable PNG data must raise an AssetError that names its source.
// Files are written to a temporary folder.
TEST(BitmapData, opaque_bounds_cover_only_visible_pixels) {
    BitmapData b(10, 8);
    EXPECT_TRUE(b.opaqueBounds().isEmpty());
    b.setPixel(2, 3, 0xFF112233);
    // Alpha 1 is enough to count as visible, even with black as the colour.
    b.setPixel(6, 5, 0x01000000);
    // Both end pixels are included: 6 - 2 + 1 = 5 wide, 5 - 3 + 1 = 3 high.
    EXPECT_EQ(b.opaqueBounds(), (PixelRect{2, 3, 5, 3}));
}

TEST(BitmapData, nearest_neighbour_scaling_repeats_pixels_exactly) {
    BitmapData b(2, 1);
    b.setPixel(0, 0, 0xFFFF0000);
    b.setPixel(1, 0, 0xFF0000FF);
    BitmapData s = b.scaledBy(3);
    ASSERT_EQ(s.width(), 6);
    ASSERT_EQ(s.height(), 3);
    for (int y = 0; y < 3; ++y) {
        // Each source pixel fills a 3x3 block, so columns 0 to 2 come from the first and 3 to 5
        // from the second, with no mixed colours between.
        for (int x = 0; x < 6; ++x) EXPECT_EQ(s.getPixel(x, y), x < 3 ? 0xFFFF0000u : 0xFF0000FFu);
    }
}

TEST(BitmapData, copy_clips_at_every_edge) {
    BitmapData src(4, 4, 0xFFFFFFFF);
    BitmapData dst(4, 4, 0xFF000000);
    // Two columns fall off the left, so source columns 2 and 3 land in 0 and 1. Only source row 0
    // fits, in row 3; the others fall below.
    dst.copyPixels(src, {0, 0, 4, 4}, -2, 3);
    EXPECT_EQ(dst.getPixel(0, 3), 0xFFFFFFFFu);
    EXPECT_EQ(dst.getPixel(1, 3), 0xFFFFFFFFu);
    EXPECT_EQ(dst.getPixel(2, 3), 0xFF000000u);
    EXPECT_EQ(dst.getPixel(0, 2), 0xFF000000u);
}

TEST(BitmapData, blending_half_alpha_over_opaque_mixes_colours) {
    BitmapData dst(1, 1, 0xFF000000);
    dst.blendPixel(0, 0, 0x80FFFFFF);
    auto c = dst.getPixel(0, 0);
    EXPECT_EQ(c >> 24, 0xFFu);
    // White at 128/255 over black gives 128; the margin of 1 allows for rounding.
    EXPECT_NEAR(static_cast<int>(c & 0xFF), 128, 1);
}

TEST(BitmapData, png_round_trip_keeps_pixels) {
    testsupport::TempFolder dir("bitmapdata");
    auto path = dir.path() / "roundtrip.png";
    BitmapData b(3, 2, 0x00000000);
    b.setPixel(0, 0, 0xFF102030);
    // A half-transparent pixel must come back bit for bit, so colour may not be lost to its alpha
    // on the way.
    b.setPixel(2, 1, 0x80FFEEDD);
    b.savePng(path.string());
    BitmapData back = BitmapData::loadPng(path.string());
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(back.getPixel(0, 0), 0xFF102030u);
    EXPECT_EQ(back.getPixel(2, 1), 0x80FFEEDDu);
    // Only alpha is compared, as colour has no visible effect in a transparent pixel.
    EXPECT_EQ(back.getPixel(1, 0) >> 24, 0u);
}

TEST(BitmapData, missing_or_broken_png_names_the_file) {
    try {
        BitmapData::loadPng("/nonexistent/nothing.png");
        // Reached only if nothing was thrown.
        FAIL() << "expected AssetError";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/nothing.png"), std::string::npos);
    }
    const char junk[] = "not a png at all";
    // There is no file here; the last argument is the name to put in the error.
    EXPECT_THROW(BitmapData::decodePng(junk, sizeof junk, "junk.png"), engine::AssetError);
}

TEST(BitmapData, fill_rect_paints_only_the_part_inside_the_bitmap) {
    struct Case {
        const char* what;
        PixelRect rect;
        PixelRect painted;  // what is left inside a 4x3 bitmap
    };
    const Case cases[] = {
        {"inside", {1, 1, 2, 1}, {1, 1, 2, 1}},
        {"over the top left corner", {-2, -1, 3, 2}, {0, 0, 1, 1}},
        {"over the bottom right corner", {3, 2, 5, 5}, {3, 2, 1, 1}},
        {"the whole bitmap and more", {-9, -9, 99, 99}, {0, 0, 4, 3}},
        {"wholly outside", {5, 0, 2, 2}, {}},
        {"empty", {1, 1, 0, 2}, {}},
    };
    for (const Case& c : cases) {
        BitmapData b(4, 3, 0xFF000000);
        // Filling with transparent over opaque black shows that fillRect replaces pixels; blending
        // would leave them unchanged.
        b.fillRect(c.rect, 0x00000000);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                // The expected area is half-open. An empty painted rect has width 0, so no pixel
                // is inside and all must stay black.
                bool inside = x >= c.painted.x && x < c.painted.x + c.painted.width && y >= c.painted.y &&
                              y < c.painted.y + c.painted.height;
                EXPECT_EQ(b.getPixel(x, y), inside ? 0x00000000u : 0xFF000000u) << c.what << " at " << x << "," << y;
            }
        }
    }
    BitmapData whole(3, 2, 0xFF000000);
    whole.fill(0x80112233);
    // The half-transparent value is stored as given.
    EXPECT_EQ(whole.getPixel(0, 0), 0x80112233u);
    EXPECT_EQ(whole.getPixel(2, 1), 0x80112233u);
}

TEST(BitmapData, a_sub_rectangle_copies_those_pixels_to_the_given_place) {
    BitmapData src(4, 4);
    // Every pixel carries its own position, row in the high hex digit and column in the low one,
    // so a copied value tells where it came from.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x));
    BitmapData part = src.subImage({1, 2, 2, 2});
    ASSERT_EQ(part.width(), 2);
    ASSERT_EQ(part.height(), 2);
    EXPECT_EQ(part.getPixel(0, 0), 0xFF000021u);
    // (1, 1) in the part is (1 + 1, 2 + 1) = (2, 3) in the source, hence 0x32.
    EXPECT_EQ(part.getPixel(1, 1), 0xFF000032u);
    BitmapData dst(5, 5);
    dst.copyPixels(src, {2, 0, 2, 1}, 3, 4);
    EXPECT_EQ(dst.getPixel(3, 4), 0xFF000002u);
    EXPECT_EQ(dst.getPixel(4, 4), 0xFF000003u);
    // Exactly the two copied pixels are visible, so nothing was written beside them.
    EXPECT_EQ(dst.opaqueBounds(), (PixelRect{3, 4, 2, 1}));
}

TEST(BitmapData, a_png_file_that_does_not_parse_names_the_file) {
    testsupport::TempFolder dir("bitmapdata");
    auto path = dir.path() / "broken.png";
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // loaded.
        std::ofstream out(path, std::ios::binary);
        // The PNG signature is correct and the data after it is not, so the failure comes later
        // than a plain signature check.
        out << "\x89PNG\r\n\x1a\n"
            << "cut short";
    }
    try {
        BitmapData::loadPng(path.string());
        ADD_FAILURE() << "a broken PNG was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
    const char junk[] = "not a png at all";
    try {
        BitmapData::decodePng(junk, sizeof junk, "junk.png");
        ADD_FAILURE() << "junk bytes were accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("junk.png"), std::string::npos) << e.what();
    }
}
