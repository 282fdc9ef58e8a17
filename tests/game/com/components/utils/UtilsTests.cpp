#include <gtest/gtest.h>

#include <vector>

#include "com/components/utils/Utils.hpp"
#include "com/models/GridElementSizeModel.hpp"

using brellmoor::Utils;

namespace {
struct MetricsCase {
    int width, height;
    double scale, characterScale, gridWidth, gridHeight, charWidth, charHeight, tileWidth;
};

class UtilsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Utils::reset();
        Utils::setRandomSource(nullptr);
    }
};
}  // namespace

TEST_F(UtilsTest, metrics_follow_the_stage_size) {
    const std::vector<MetricsCase> cases = {
        {320, 480, 2, 1, 206, 238, 38, 46, 42},      {480, 800, 3, 2, 412, 476, 76, 92, 84},
        {640, 960, 4, 3, 618, 714, 114, 138, 126},   {720, 1280, 4, 3, 618, 714, 114, 138, 126},
        {800, 1280, 5, 3, 618, 714, 114, 138, 126},  {100, 100, 1, 0, 0, 0, 0, 0, 0},  // tiny: clamped to 1
    };
    for (const auto& c : cases) {
        Utils::reset();
        auto& u = Utils::getInstance();
        EXPECT_EQ(u.scale, -1);
        u.stageWidth = c.width;
        u.stageHeight = c.height;
        u.setScale();
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(u.scale, c.scale);
        EXPECT_EQ(u.characterScale, c.characterScale);
        EXPECT_EQ(u.gridRowInfo.width, c.gridWidth);
        EXPECT_EQ(u.gridRowInfo.height, c.gridHeight);
        EXPECT_EQ(u.characterInfo.width, c.charWidth);
        EXPECT_EQ(u.characterInfo.height, c.charHeight);
        EXPECT_EQ(brellmoor::GridElementSizeModel::WIDTH, c.tileWidth);
    }
}

TEST_F(UtilsTest, random_integers_round_halves_up_and_swap_reversed_ends) {
    std::vector<double> draws = {0.0, 0.2499, 0.25, 0.7499, 0.75, 0.9999};
    std::size_t next = 0;
    Utils::setRandomSource([&] { return draws[next++ % draws.size()]; });
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(brellmoor::randomIntegerWithinRange(4, 2));
    EXPECT_EQ(got, (std::vector<int>{2, 2, 3, 3, 4, 4}));
}

TEST_F(UtilsTest, random_with_exception_skips_the_exception) {
    std::vector<double> draws = {0.5, 0.5, 0.9};  // 2, 2, then 3 on range 1..3
    std::size_t next = 0;
    Utils::setRandomSource([&] { return draws[next++]; });
    EXPECT_EQ(brellmoor::randomIntegerWithinRangeWithException(1, 3, 2), 3);
    EXPECT_EQ(next, 3u);
}

TEST_F(UtilsTest, random_within_range_stays_in_range) {
    for (int i = 0; i < 1000; ++i) {
        double v = brellmoor::randomWithinRange(3.0, 1.0);
        EXPECT_GE(v, 1.0);
        EXPECT_LT(v, 3.0);
    }
}
