// Stage metrics, shapes, stacking and the random helpers of Utils.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Singletons.hpp"
#include "engine/display/Sprite.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/GridElementSizeModel.hpp"

using brellmoor::Utils;

namespace {
// Installs an even sweep of r over [0, 1): n draws at (i + 0.5) / n, so counts are exact shares.
std::map<int, int> countDraws(int n, const std::function<int()>& draw) {
    std::map<int, int> counts;
    // Counts draws across calls and wraps at n, so a draw that takes more than one random number
    // carries on from the start of the sweep. The half step keeps r off round shares: with n = 800
    // the values around 0.25 are 199.5/800 and 200.5/800.
    int next = 0;
    Utils::setRandomSource([&] { return (next++ % n + 0.5) / n; });
    for (int i = 0; i < n; ++i) counts[draw()]++;
    return counts;
}

// One stage size and the metrics expected for it. The grid, character and tile sizes are multiples
// of characterScale, not of scale: the grid is 206 wide at 1, 412 at 2 and 618 at 3.
struct MetricsCase {
    int width, height;
    double scale, characterScale, gridWidth, gridHeight, charWidth, charHeight, tileWidth;
};

// Clears what outlives a test: the singletons and the installed random source.
class UtilsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Singletons::destroyAll();
        // The sources installed by the tests capture their local variables by reference, so they
        // must not be called once the test has returned.
        Utils::setRandomSource(nullptr);
    }
};
}  // namespace

// The expected scales agree with the smaller of width / 160 and height / 240, rounded down and at
// least 1: 720 x 1280 gives 4 and 5, so 4. The two scales move apart at 800 x 1280, where scale
// rises to 5 and characterScale stays at 3. Below the smallest size characterScale is 0, and the
// sizes built on it are 0 too.
TEST_F(UtilsTest, metrics_follow_the_stage_size) {
    // clang-format off
    const std::vector<MetricsCase> cases = {
        {320, 480, 2, 1, 206, 238, 38, 46, 42},      {480, 800, 3, 2, 412, 476, 76, 92, 84},
        {640, 960, 4, 3, 618, 714, 114, 138, 126},   {720, 1280, 4, 3, 618, 714, 114, 138, 126},
        {800, 1280, 5, 3, 618, 714, 114, 138, 126},  {100, 100, 1, 0, 0, 0, 0, 0, 0},  // tiny: clamped to 1
        {159, 800, 1, 0, 0, 0, 0, 0, 0},     {800, 239, 1, 0, 0, 0, 0, 0, 0},  {0, 0, 1, 0, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        engine::Singletons::destroyAll();
        auto& u = Utils::getInstance();
        // A new Utils has scale -1 until setScale() runs, which needs both stage sizes set first.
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
        // The tile width is a static of another class, and setScale() is expected to update it
        // along with its own fields.
        EXPECT_EQ(brellmoor::GridElementSizeModel::WIDTH, c.tileWidth);
    }
}

// On the range 2 to 4 the value before rounding is 2 + 2r. So 0.2499 gives 2.4998 and rounds to 2,
// 0.25 gives 2.5 and rounds to 3, and 0.75 gives 3.5 and rounds to 4.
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
    // The index does not wrap, so the list must hold as many values as the call draws. The check
    // on next shows that the excluded 2 was drawn again twice and not shifted to a neighbour.
    Utils::setRandomSource([&] { return draws[next++]; });
    EXPECT_EQ(brellmoor::randomIntegerWithinRangeWithException(1, 3, 2), 3);
    EXPECT_EQ(next, 3u);
}

// Runs on the default random source, since none is installed here. The ends are passed in reverse,
// and the upper one is excluded.
TEST_F(UtilsTest, random_within_range_stays_in_range) {
    for (int i = 0; i < 1000; ++i) {
        double v = brellmoor::randomWithinRange(3.0, 1.0);
        EXPECT_GE(v, 1.0);
        EXPECT_LT(v, 3.0);
    }
}

// Rounding gives an inner value a full unit of the range and each end half a unit. On 0 to 4, 800
// draws make 200 per unit, so the ends get 100 each. A range of one number gives that number each
// time.
TEST_F(UtilsTest, whole_number_draws_give_the_ends_half_the_share_of_inner_values) {
    struct Case {
        int min, max;
        std::map<int, int> counts;  // out of 800 draws
    };
    const std::vector<Case> cases = {
        {2, 4, {{2, 200}, {3, 400}, {4, 200}}}, {0, 4, {{0, 100}, {1, 200}, {2, 200}, {3, 200}, {4, 100}}},
        {0, 1, {{0, 400}, {1, 400}}},           {3, 3, {{3, 800}}},
        {3, 1, {{1, 200}, {2, 400}, {3, 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        EXPECT_EQ(countDraws(800, [&] { return brellmoor::randomIntegerWithinRange(c.min, c.max); }), c.counts);
    }
}

// Drawing again keeps the weights of the remaining values. On 0 to 3 without 0, the weights of 1,
// 2 and 3 are 2, 2 and 1, so 2400 splits into 960, 960 and 480. An exception outside the range,
// such as -1, changes nothing.
TEST_F(UtilsTest, draws_with_an_exception_share_out_the_other_values_in_proportion) {
    struct Case {
        int min, max, exception;
        std::map<int, int> counts;  // out of 2400 sweeps of r; redraws keep walking the sweep
    };
    const std::vector<Case> cases = {
        {1, 3, 2, {{1, 1200}, {3, 1200}}},
        {1, 3, 1, {{2, 1600}, {3, 800}}},
        {1, 3, -1, {{1, 600}, {2, 1200}, {3, 600}}},
        {0, 3, 0, {{1, 960}, {2, 960}, {3, 480}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " but " + std::to_string(c.exception));
        std::map<int, int> counts;
        int next = 0;
        const int n = 2400;
        Utils::setRandomSource([&] { return (next++ % n + 0.5) / n; });
        // Count by the share of the sweep each result takes; redraws run past the sweep's end.
        while (next < n) {
            int value = brellmoor::randomIntegerWithinRangeWithException(c.min, c.max, c.exception);
            EXPECT_NE(value, c.exception);
            counts[value] += 1;
        }
        // Redraws use up numbers without giving a result, so there can be fewer results than n.
        // That is why the shares are compared as fractions, with a small tolerance, and not as
        // counts.
        int total = 0;
        for (auto& [value, count] : counts) total += count;
        for (const auto& [value, share] : c.counts) {
            EXPECT_NEAR(static_cast<double>(counts[value]) / total, static_cast<double>(share) / n, 0.01) << value;
        }
    }
}

// The size comes from the stageHeight set on Utils, and setScale() is not needed for it. A 320 x
// 480 stage gets a 480 x 480 square, with alpha 0.8 when no alpha is given.
TEST_F(UtilsTest, lightbox_is_a_square_of_the_stage_height) {
    struct Case {
        int width, height;
        double alpha, expectedAlpha;
        bool useDefault;
    };
    const std::vector<Case> cases = {
        {720, 1280, 0.9, 0.9, false},  // portrait: covers the stage
        {1280, 720, 0.5, 0.5, false},  // landscape: only a square of the height
        {320, 480, 0, 0.8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Singletons::destroyAll();
        Utils::getInstance().stageWidth = c.width;
        Utils::getInstance().stageHeight = c.height;
        auto shape = c.useDefault ? Utils::getLighboxImage() : Utils::getLighboxImage(c.alpha);
        ASSERT_EQ(shape->graphics().fills().size(), 1u);
        const auto& fill = shape->graphics().fills().front();
        EXPECT_EQ(fill.rect.x, 0);
        EXPECT_EQ(fill.rect.y, 0);
        EXPECT_EQ(fill.rect.width, c.height);
        EXPECT_EQ(fill.rect.height, c.height);
        EXPECT_EQ(fill.colour, 0x000000u);
        EXPECT_DOUBLE_EQ(fill.alpha, c.expectedAlpha);
    }
}

TEST_F(UtilsTest, plain_shape_is_an_opaque_rectangle_black_by_default) {
    auto black = Utils::getShape(618, 714);
    auto red = Utils::getShape(30, 20, 0xFF0000);
    // Stops the test when there is no fill, because front() on an empty list is undefined.
    ASSERT_EQ(black->graphics().fills().size(), 1u);
    ASSERT_EQ(red->graphics().fills().size(), 1u);
    EXPECT_EQ(black->width(), 618);
    EXPECT_EQ(black->height(), 714);
    EXPECT_EQ(black->graphics().fills().front().colour, 0x000000u);
    EXPECT_EQ(red->graphics().fills().front().colour, 0xFF0000u);
    EXPECT_DOUBLE_EQ(red->graphics().fills().front().alpha, 1.0);
    EXPECT_EQ(red->graphics().fills().front().rect.x, 0);
    EXPECT_EQ(red->graphics().fills().front().rect.y, 0);
}

// Each step adds the spacing and cuts to a whole number, then adds the item's height, also cut, so
// 10.6 counts as 10. With spacing 2 the second item lands at 0 + 2 + 10 = 12 and the third at 12 +
// 2 + 20 = 34. The last item's height is not used.
TEST_F(UtilsTest, vertical_stacking_places_items_below_each_other) {
    struct Case {
        const char* what;
        double spacing, xIni, yIni;
        bool useHeigth;
        std::vector<double> ys;
    };
    // Items 10.6, 20 and 5 high.
    const std::vector<Case> cases = {
        {"with heights", 4.5, 3, 7, true, {7, 21, 45}},     // 7+4.5 -> 11, +10; 21+4.5 -> 25, +20
        {"spacing only", 84.5, 0, 0, false, {0, 84, 168}},  // truncated at every step
        {"defaults", 2, 0, 0, true, {0, 12, 34}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<engine::Shape>> shapes;
        for (double h : {10.6, 20.0, 5.0}) {
            shapes.push_back(std::make_unique<engine::Shape>());
            shapes.back()->graphics().fillRect(0, 0, 8, h, 0);
            // Moves the shapes away from the expected places, so an item that the stacking left
            // alone, even the first, would fail.
            shapes.back()->setPosition(99, 99);
        }
        std::vector<engine::DisplayObject*> items;
        for (auto& s : shapes) items.push_back(s.get());
        // The short call leaves out the last three arguments, so this case checks their default
        // values: start at 0, 0 and count the heights.
        if (std::string(c.what) == "defaults") brellmoor::verticalAlignSpaceNumber(items, c.spacing);
        else brellmoor::verticalAlignSpaceNumber(items, c.spacing, c.xIni, c.yIni, c.useHeigth);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->x(), c.xIni) << i;
            EXPECT_EQ(items[i]->y(), c.ys[i]) << i;
        }
    }
}
