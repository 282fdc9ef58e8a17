// The home screen on the real bundle as a player sees it at three sizes: the logo centred on its
// two lines, and the hero whole, his feet clear of the menu buttons drawn in front of him.
#include "src/com/views/sections/HomeView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/com/components/assets/Assets.hpp"
#include "tests/game/support/ScreensFixture.hpp"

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

TEST_P(HomeOnScreen, the_logo_stands_centred_on_its_title_line_and_its_letter_line) {
    const testsupport::ScreenSize size = GetParam();
    startToHome(size.width, size.height);
    seconds(1.0);  // the words and letters have flown in
    std::vector<engine::DisplayObject*> words, letters;
    for (int n = 1; n <= 3; ++n) words.push_back(&named("home_label_" + std::to_string(n)));
    for (int n = 1; n <= 6; ++n) letters.push_back(&named("home_letter_" + std::to_string(n)));
    for (const auto& [line, pieces] : {std::pair{"title", words}, std::pair{"letters", letters}}) {
        const engine::PixelRect drawn = drawnBy(pieces).bounds();
        ASSERT_FALSE(drawn.isEmpty()) << line;
        EXPECT_NEAR(drawn.x + drawn.width / 2.0, size.width / 2.0, size.scale)
            << "the " << line << " line, drawn from " << drawn.x << " to " << drawn.x + drawn.width - 1;
    }
    auto& assets = brellmoor::Assets::getInstance();
    EXPECT_EQ(assets.getBitmapData("home_letter_1")->pixels(), assets.getBitmapData("home_letter_5")->pixels())
        << "the first and fifth letters show one glyph";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HomeOnScreen, ::testing::ValuesIn(testsupport::screenSizes),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
