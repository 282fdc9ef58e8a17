// Reducing a picture by averaging: every line stays, a flat colour stays itself, and a changed part
// gives what reducing the whole picture again gives.
#include "engine/render/AreaAverage.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/graphics/BitmapData.hpp"

namespace engine {
namespace {

// Reduces pictures with AreaAverage and checks the result by brightness, by exact colour and
// against a second full reduction. An AreaAverage is built from the two sizes alone and is handed
// the pixels on each call, so one object serves many pictures. The helper here makes a fresh
// output from the whole source, which also gives the partial update test its reference.
BitmapData reduced(const BitmapData& source, const AreaAverage& average) {
    BitmapData out(average.width(), average.height());
    average.reduce(source.pixels().data(), source.width(), {0, 0, source.width(), source.height()},
                   out.mutablePixels().data(), out.width());
    return out;
}

// Adds up the lowest byte, blue, of each pixel. That is enough for the black and white line
// pictures, where the three colour channels are equal.
long long ink(const BitmapData& picture) {
    long long sum = 0;
    for (std::uint32_t p : picture.pixels()) sum += p & 0xFF;
    return sum;
}

TEST(AreaAverage, a_line_one_pixel_wide_shows_at_every_reduction_with_its_ink_kept) {
    constexpr int kWidth = 48, kHeight = 80;
    for (const double share : {0.95, 0.8, 0.75, 0.6, 0.5, 0.4}) {
        const AreaAverage average(kWidth, kHeight, static_cast<int>(kWidth * share), static_cast<int>(kHeight * share));
        // Taken from the real output size, since the casts cut off fractions: at 0.95 a width of
        // 48 gives 45 and not 45.6.
        const double cover = static_cast<double>(average.width()) * average.height() / (kWidth * kHeight);
        for (int line = 0; line < kHeight; ++line) {
            BitmapData source(kWidth, kHeight, 0xFF000000);
            source.fillRect({0, line, kWidth, 1}, 0xFFFFFFFF);
            const BitmapData out = reduced(source, average);
            // Some shown row carries at least half of what an average of the line's rows gives.
            std::uint32_t brightest = 0;
            for (std::uint32_t p : out.pixels()) brightest = std::max(brightest, p & 0xFF);
            // A thin line touches at most two output rows, so the larger share is at least half.
            // At 0.5 the average is 255 * 40 / 80 = 127 and the bound is 63.
            EXPECT_GE(brightest, 255 * average.height() / kHeight / 2) << "row " << line << " at " << share;
            // And the picture keeps its ink: sampling keeps a row whole or drops it.
            EXPECT_NEAR(ink(out), ink(source) * cover, out.width() * out.height() * 0.5) << "row " << line;
        }
        for (int line = 0; line < kWidth; ++line) {
            BitmapData source(kWidth, kHeight, 0xFF000000);
            source.fillRect({line, 0, 1, kHeight}, 0xFFFFFFFF);
            const BitmapData out = reduced(source, average);
            std::uint32_t brightest = 0;
            for (std::uint32_t p : out.pixels()) brightest = std::max(brightest, p & 0xFF);
            EXPECT_GE(brightest, 255 * average.width() / kWidth / 2) << "column " << line << " at " << share;
            EXPECT_NEAR(ink(out), ink(source) * cover, out.width() * out.height() * 0.5) << "column " << line;
        }
    }
}

TEST(AreaAverage, a_flat_colour_and_a_same_size_copy_come_out_unchanged) {
    const BitmapData flat(30, 50, 0xFF336699);
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{30, 50}, {29, 49}, {17, 31}, {1, 1}}) {
        const BitmapData out = reduced(flat, AreaAverage(30, 50, w, h));
        for (std::uint32_t p : out.pixels()) ASSERT_EQ(p, 0xFF336699u) << w << "x" << h;
    }
    BitmapData noise(13, 7);
    std::mt19937 random(5);
    // Alpha is random too, so a same-size copy has to pass all four channels through exactly.
    for (auto& p : noise.mutablePixels()) p = random();
    EXPECT_EQ(reduced(noise, AreaAverage(13, 7, 13, 7)).pixels(), noise.pixels());
}

TEST(AreaAverage, reducing_only_a_changed_part_gives_what_reducing_everything_again_gives) {
    constexpr int kWidth = 57, kHeight = 103;
    std::mt19937 random(11);
    BitmapData source(kWidth, kHeight);
    for (auto& p : source.mutablePixels()) p = random() | 0xFF000000u;
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{43, 77}, {40, 73}, {29, 51}, {56, 102}}) {
        const AreaAverage average(kWidth, kHeight, w, h);
        BitmapData shown = reduced(source, average);
        const std::vector<PixelRect> parts = {{0, 0, 1, 1},   {3, 5, 1, 1},    {10, 20, 7, 3},  {56, 102, 1, 1},
                                              {0, 50, 57, 1}, {28, 0, 1, 103}, {13, 41, 17, 29}};
        for (const PixelRect& part : parts) {
            // The fills add up, because source and shown carry over from part to part. An error
            // left in shown would turn up again in later comparisons.
            source.fillRect(part, random() | 0xFF000000u);
            // The part is given in source pixels. Even a single pixel, such as the last one at
            // 56,102, must lead to some output being written.
            const PixelRect written =
                average.reduce(source.pixels().data(), kWidth, part, shown.mutablePixels().data(), w);
            EXPECT_FALSE(written.isEmpty());
            EXPECT_EQ(shown.pixels(), reduced(source, average).pixels())
                << w << "x" << h << ", part at " << part.x << "," << part.y << " " << part.width << "x" << part.height;
        }
    }
}

}  // namespace
}  // namespace engine
