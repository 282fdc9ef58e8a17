// The night sky behind every screen on the real bundle: the rows of the play screen's grid each
// stand on one band of it at three sizes, its seams falling between the rows.
#include "src/com/views/elements/BackgroundView.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/BitmapCapture.hpp"
#include "src/com/commands/RequestLevelCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/views/sections/GridView.hpp"
#include "tests/game/support/ScreensFixture.hpp"

namespace {

using brellmoor::Constants;

class SkyOnScreen : public testsupport::ScreensFixture,
                    public ::testing::WithParamInterface<testsupport::ScreenSize> {};

TEST_P(SkyOnScreen, each_row_of_the_grid_stands_on_one_band_with_the_seams_between_rows) {
    const testsupport::ScreenSize size = GetParam();
    startToHome(size.width, size.height);
    brellmoor::RequestLevelCommand::getInstance().requestLevel(Constants::LEVEL1);
    const double until = driver_->now() + 10;
    while (section() != Constants::GRID && driver_->now() < until) frames(1);
    ASSERT_EQ(section(), Constants::GRID);
    seconds(1.5);
    screenshot("grid_" + size.name());

    const engine::BitmapData sky = engine::BitmapCapture::capture(named("BackgroundView"), size.width, size.height);
    const auto& grid = dynamic_cast<brellmoor::GridView&>(named("GridView"));
    const engine::DisplayObjectContainer& level = *grid.gridArray.at(1);
    ASSERT_EQ(level.numChildren(), 5);
    // The stars' colours; the rest of the sky is its bands.
    const std::set<std::uint32_t> stars{0xFFFFFFFFu, 0xFFCBDBFCu, 0xFF9BADB7u, 0xFF639BFFu};
    for (int row = 0; row < 5; ++row) {
        const engine::Rect bounds = level.getChildAt(row)->getBounds(nullptr);
        // A seam may touch the outermost two design pixels of a row, where its hats and feet end.
        const int top = static_cast<int>(bounds.y) + 2 * size.scale;
        const int bottom = static_cast<int>(bounds.y + bounds.height) - 2 * size.scale;
        std::set<std::uint32_t> bands;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < size.width; ++x)
                if (!stars.count(sky.getPixel(x, y))) bands.insert(sky.getPixel(x, y));
        EXPECT_EQ(bands.size(), 1u) << "row " << row + 1 << " (stage rows " << top << " to " << bottom << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SkyOnScreen, ::testing::ValuesIn(testsupport::screenSizes),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
