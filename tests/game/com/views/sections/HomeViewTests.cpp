// The home screen on the real bundle as a player sees it at three sizes: the hero whole, his feet
// clear of the menu buttons drawn in front of him.
#include "com/views/sections/HomeView.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/support/ScreensFixture.hpp"

namespace {

class HomeOnScreen : public testsupport::ScreensFixture, public ::testing::WithParamInterface<testsupport::ScreenSize> {
protected:
    brellmoor::HomeView& home() const { return dynamic_cast<brellmoor::HomeView&>(named("HomeView")); }
};

TEST_P(HomeOnScreen, the_heros_feet_show_above_the_menu_buttons) {
    const testsupport::ScreenSize size = GetParam();
    startToHome(size.width, size.height);
    seconds(1.0);  // the entry animation has ended
    screenshot("home_" + size.name());
    engine::DisplayObject& hero = *home().heroClip();
    std::vector<engine::DisplayObject*> inFront{home().playButton()};
    for (auto* button : home().menuButtons()) inFront.push_back(button);

    // The hero as drawn with nothing in front of him, and as the player sees him.
    std::vector<bool> wasVisible;
    for (auto* object : inFront) wasVisible.push_back(object->visible()), object->setVisible(false);
    const testsupport::PixelMask whole = drawnBy({&hero});
    for (std::size_t i = 0; i < inFront.size(); ++i) inFront[i]->setVisible(wasVisible[i]);
    const testsupport::PixelMask seen = drawnBy({&hero});

    const engine::PixelRect body = whole.bounds();
    ASSERT_FALSE(body.isEmpty());
    // His boots: the lowest four design pixels of him.
    const int feetTop = body.y + body.height - 4 * size.scale;
    int feet = 0, hidden = 0;
    for (int y = feetTop; y < body.y + body.height; ++y)
        for (int x = body.x; x < body.x + body.width; ++x)
            if (whole.at(x, y)) ++feet, hidden += seen.at(x, y) ? 0 : 1;
    EXPECT_GT(feet, 0);
    EXPECT_EQ(hidden, 0) << hidden << " of the " << feet << " pixels of his feet are covered";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HomeOnScreen, ::testing::ValuesIn(testsupport::screenSizes),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
