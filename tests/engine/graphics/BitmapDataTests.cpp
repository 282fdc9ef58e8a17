#include <gtest/gtest.h>

#include <filesystem>

#include "core/AssetError.hpp"
#include "graphics/BitmapData.hpp"

using engine::BitmapData;
using engine::PixelRect;

TEST(BitmapData, opaque_bounds_cover_only_visible_pixels) {
    BitmapData b(10, 8);
    EXPECT_TRUE(b.opaqueBounds().isEmpty());
    b.setPixel(2, 3, 0xFF112233);
    b.setPixel(6, 5, 0x01000000);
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
        for (int x = 0; x < 6; ++x) EXPECT_EQ(s.getPixel(x, y), x < 3 ? 0xFFFF0000u : 0xFF0000FFu);
    }
}

TEST(BitmapData, copy_clips_at_every_edge) {
    BitmapData src(4, 4, 0xFFFFFFFF);
    BitmapData dst(4, 4, 0xFF000000);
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
    EXPECT_NEAR(static_cast<int>(c & 0xFF), 128, 1);
}

TEST(BitmapData, png_round_trip_keeps_pixels) {
    auto path = std::filesystem::temp_directory_path() / "bitmapdata_roundtrip.png";
    BitmapData b(3, 2, 0x00000000);
    b.setPixel(0, 0, 0xFF102030);
    b.setPixel(2, 1, 0x80FFEEDD);
    b.savePng(path.string());
    BitmapData back = BitmapData::loadPng(path.string());
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(back.getPixel(0, 0), 0xFF102030u);
    EXPECT_EQ(back.getPixel(2, 1), 0x80FFEEDDu);
    EXPECT_EQ(back.getPixel(1, 0) >> 24, 0u);
    std::filesystem::remove(path);
}

TEST(BitmapData, missing_or_broken_png_names_the_file) {
    try {
        BitmapData::loadPng("/nonexistent/nothing.png");
        FAIL() << "expected AssetError";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/nothing.png"), std::string::npos);
    }
    const char junk[] = "not a png at all";
    EXPECT_THROW(BitmapData::decodePng(junk, sizeof junk, "junk.png"), engine::AssetError);
}
