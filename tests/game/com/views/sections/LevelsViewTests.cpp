// The levels screen on the real bundle: each button's state from the stored counts, taps on open
// and locked levels, one pending request at a time, what counts as a tap, and how the list and its
// captions (their order and their place) stand on the screen at three sizes.
#include "src/com/views/sections/LevelsView.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/clip/Clip.hpp"
#include "engine/render/BitmapCapture.hpp"
#include "engine/text/TextStyle.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/game/support/ScreensFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

class LevelsScreen : public testsupport::ScreensFixture {
protected:
    void toLevels(int width = 720, int height = 1280) {
        startToHome(width, height);
        tap("PlayHomeButton");
        seconds(0.6);
        ASSERT_EQ(section(), "LEVELS");
    }
    // "L" locked, "O" open, "C" completed, one letter per level.
    std::string states() {
        std::string out;
        for (auto* button : levels().buttonsCollection) {
            const std::string picture = button->image->name();
            const bool completed = picture.find("_completed") != std::string::npos;
            const bool locked = picture.find("_locked") != std::string::npos;
            EXPECT_EQ(button->isLocked, locked) << button->id;
            const std::uint32_t colour = button->caption()->textStyle().colour;
            EXPECT_EQ(colour, locked ? 0x818181u : completed ? 0x00AE00u : 0x8E8E8Eu) << button->id;
            EXPECT_EQ(button->whiteCaption()->visible(), !locked) << button->id;
            out += locked ? 'L' : completed ? 'C' : 'O';
        }
        return out;
    }
    // On the drawn stage, the pixels of a button's caption: how many of the white copy's own
    // pixels show white, how many it has, and how many of the coloured caption's show its colour.
    struct CaptionPixels {
        int whiteShown = 0, whiteDrawn = 0, colourShown = 0;
    };
    CaptionPixels captionPixels(const brellmoor::AButtonLevel& button) {
        const auto& stage = driver_->stage();
        const engine::BitmapData shot = engine::BitmapCapture::capture(
            stage, static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()), 0xFF000000u);
        CaptionPixels out;
        auto walk = [&](const brellmoor::Label& label, auto&& onPixel) {
            const engine::BitmapData drawn = label.getBitmapData();
            const engine::Point origin = label.getBitmap()->localToGlobal({0, 0});
            const int left = static_cast<int>(origin.x), top = static_cast<int>(origin.y);
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if ((drawn.getPixel(x, y) >> 24) == 0xFF) onPixel(shot.getPixel(left + x, top + y) & 0xFFFFFF);
        };
        walk(*button.whiteCaption(), [&](std::uint32_t shown) {
            ++out.whiteDrawn;
            if (shown == 0xFFFFFF) ++out.whiteShown;
        });
        const std::uint32_t colour = button.caption()->textStyle().colour;
        walk(*button.caption(), [&](std::uint32_t shown) {
            if (shown == colour) ++out.colourShown;
        });
        return out;
    }
};

TEST_F(LevelsScreen, each_level_shows_locked_open_or_completed_from_the_stored_counts) {
    toLevels();
    struct Case {
        std::map<int, int> solved;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "OLLLLLLLL"},
        {{{1, 19}}, "OLLLLLLLL"},
        {{{1, 20}}, "OOLLLLLLL"},
        {{{1, 25}}, "COLLLLLLL"},
        {{{1, 25}, {2, 25}}, "CCOLLLLLL"},
        {{{2, 25}}, "OCOLLLLLL"},  // completed whatever its predecessor holds
        {{{1, 25}, {2, 20}, {3, 24}}, "COOOLLLLL"},
        {{{8, 20}}, "OLLLLLLLO"},
        {{{8, 20}, {9, 25}}, "OLLLLLLLC"},
        {{{9, 20}}, "OLLLLLLLL"},
    };
    for (const Case& c : cases) {
        for (int level = 1; level <= 9; ++level) setSolved(level, c.solved.count(level) ? c.solved.at(level) : 0);
        std::string label;
        for (auto [level, count] : c.solved) label += "L" + std::to_string(level) + "=" + std::to_string(count) + " ";
        EXPECT_EQ(states(), c.expected) << label;
    }
}

// The white caption lies over its coloured copy, which shows as a shadow below it, on every
// button set up at start and on one that opens or completes while the game runs.
TEST_F(LevelsScreen, the_white_caption_stays_over_its_coloured_shadow_when_a_level_opens_or_completes) {
    toLevels();
    struct Case {
        const char* what;
        int solvedInLevel1;
        int button;  // 0-based
    };
    for (const Case& c : {Case{"level 1 open from the start", 0, 0}, Case{"level 2 opens", 20, 1},
                          Case{"level 1 completes", 25, 0}, Case{"level 2 still open", 25, 1}}) {
        SCOPED_TRACE(c.what);
        setSolved(1, c.solvedInLevel1);
        frames(1);
        const auto& button = *levels().buttonsCollection[static_cast<std::size_t>(c.button)];
        ASSERT_FALSE(button.isLocked);
        const CaptionPixels pixels = captionPixels(button);
        ASSERT_GT(pixels.whiteDrawn, 0);
        EXPECT_EQ(pixels.whiteShown, pixels.whiteDrawn) << "every pixel of the white caption is seen";
        EXPECT_GT(pixels.colourShown, 0) << "the coloured caption shows below it";
    }
    screenshot("levels_captions_after_opening");
}

TEST_F(LevelsScreen, a_locked_level_shakes_and_an_open_one_is_requested_once_however_often_it_is_tapped) {
    toLevels();
    setSolved(1, 20);
    forget();
    // Level 2 is open now; level 3 stays locked. Scroll so level 3 is reachable: drag up one button.
    driver_->press(360, 900);
    frames(1);
    driver_->move(360, 900 - 84 * 4);
    frames(1);
    driver_->release(360, 900 - 84 * 4);
    seconds(3);
    tap("LEVEL3");
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{"effect_8"});
    EXPECT_TRUE(sentIds(SignalsManager::ON_BUTTON_CLICKED).empty());
    EXPECT_EQ(dynamic_cast<engine::Clip*>(levels().buttonsCollection[2]->clip())->currentLabel(), "shake");

    forget();
    tap("LEVEL2");
    tap("LEVEL2");
    tap("LEVEL1");
    EXPECT_EQ(sentIds(SignalsManager::ON_BUTTON_CLICKED), (std::vector<std::string>{"LEVEL2", "LEVEL2", "LEVEL1"}));
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{"effect_1"})
        << "the taps while level 2 opens are ignored";
    ASSERT_TRUE(waitForSent(SignalsManager::ON_LEVEL_CLICKED, 10));
    seconds(2);
    const auto opened = sent(SignalsManager::ON_LEVEL_CLICKED);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].payload.integer("level"), 2);
    EXPECT_EQ(section(), "GRID");

    // Back on the list, a level may be asked for again.
    send(SignalsManager::ON_NAVIGATION_REQUESTED, brellmoor::Payload{{"id", "LEVELS"}});
    seconds(0.6);
    forget();
    tap("LEVEL1");
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{"effect_1"});
}

TEST_F(LevelsScreen, a_press_that_moves_more_than_five_design_pixels_is_never_a_tap) {
    toLevels();
    const engine::Rect one = boundsOf("LEVEL1");
    const double x = one.x + one.width / 2, y = one.y + one.height / 2;
    const double s = 4;  // 720 x 1280
    struct Case {
        double dx, dy;
        bool isTap;
    };
    for (const Case c : {Case{0, 0, true}, Case{0, 5 * s, true}, Case{0, 5 * s + 1, false},
                         Case{0, -(5 * s + 1), false}, Case{200, 0, true}}) {
        forget();
        driver_->press(x, y);
        frames(1);
        driver_->move(x + c.dx, y + c.dy);
        frames(1);
        if (c.dy != 0) {
            driver_->move(x, y);  // and back: the press stays no tap
            frames(1);
        }
        driver_->release(x, y);
        frames(1);
        EXPECT_EQ(!sentIds(SignalsManager::ON_BUTTON_CLICKED).empty(), c.isTap) << c.dx << ", " << c.dy;
        // Let a request end before the next case.
        if (c.isTap) {
            ASSERT_TRUE(waitForSent(SignalsManager::ON_LEVEL_CLICKED, 10));
            send(SignalsManager::ON_NAVIGATION_REQUESTED, brellmoor::Payload{{"id", "LEVELS"}});
            seconds(0.6);
        }
        seconds(3);
    }
}

TEST_F(LevelsScreen, a_fling_that_reaches_an_end_stops_at_it_and_comes_back_at_fifteen_percent_of_the_speed) {
    toLevels();
    auto& list = levels();
    driver_->press(360, 300);
    frames(1);
    driver_->move(360, 250);
    frames(1);
    driver_->move(360, 100);
    frames(1);
    driver_->release(360, 100);
    // Speed -150 px a step: the list reaches the bottom limit only after some steps, so follow it.
    double speed = -150;
    double y = list.holder->y();
    bool bounced = false;
    for (int step = 0; step < 600 && list.isGliding(); ++step) {
        frames(1);
        speed *= 0.96;
        double expected = y + speed;
        if (expected < list.bottomLimit) {
            expected = list.bottomLimit;
            speed *= -0.15;
            bounced = true;
        }
        ASSERT_NEAR(list.holder->y(), expected, 1e-6) << "step " << step;
        y = expected;
        if (std::abs(speed) < 0.01) break;
    }
    EXPECT_TRUE(bounced);
    frames(2);
    EXPECT_FALSE(list.isGliding());
    // Leaving while it glides stops it where it is.
    driver_->press(360, 600);
    frames(1);
    driver_->move(360, 800);
    frames(1);
    driver_->release(360, 800);
    frames(3);
    ASSERT_TRUE(list.isGliding());
    tap("back_button");
    const double left = list.holder->y();
    seconds(1);
    EXPECT_FALSE(list.isGliding());
    EXPECT_DOUBLE_EQ(list.holder->y(), left);
}

class LevelsOnScreen : public LevelsScreen, public ::testing::WithParamInterface<testsupport::ScreenSize> {
protected:
    // The drawn left and right edges of the list, as a snapshot shows it.
    std::pair<int, int> listEdges() {
        const engine::PixelRect list = drawnBy({levels().holder}).bounds();
        return {list.x, list.x + list.width - 1};
    }
};

TEST_P(LevelsOnScreen, the_list_stands_centred_and_each_caption_inside_its_dark_box) {
    const testsupport::ScreenSize size = GetParam();
    toLevels(size.width, size.height);
    screenshot("levels_" + size.name());
    const auto [left, right] = listEdges();
    EXPECT_NEAR((left + right + 1) / 2.0, size.width / 2.0, 2.0) << "drawn from " << left << " to " << right;

    for (int n : {0, 1}) {  // level 1 open, level 2 locked
        brellmoor::AButtonLevel& button = *levels().buttonsCollection[static_cast<std::size_t>(n)];
        SCOPED_TRACE(button.id);
        const std::vector<engine::DisplayObject*> captions{button.caption()->getBitmap(),
                                                           button.whiteCaption()->getBitmap()};
        const engine::PixelRect ink = drawnBy(captions).bounds();
        ASSERT_FALSE(ink.isEmpty());
        const engine::BitmapData bare = drawnWithout(captions);
        const engine::PixelRect box = flatBoxAround(bare, ink.x + ink.width / 2, ink.y + ink.height / 2);
        EXPECT_GE(ink.y, box.y) << "the caption's top stands above its box";
        EXPECT_LE(ink.y + ink.height, box.y + box.height) << "the caption's foot hangs below its box";
        EXPECT_GE(ink.x, box.x);
        EXPECT_LE(ink.x + ink.width, box.x + box.width);
    }
}

TEST_P(LevelsOnScreen, a_locked_level_shakes_two_design_pixels_each_way_and_comes_back_centred) {
    const testsupport::ScreenSize size = GetParam();
    toLevels(size.width, size.height);
    brellmoor::AButtonLevel& locked = *levels().buttonsCollection[1];
    ASSERT_TRUE(locked.isLocked);
    engine::DisplayObject* mc = locked.clip()->getChildByName("mc");
    ASSERT_NE(mc, nullptr);
    const double rest = mc->x();
    tap("LEVEL2");
    double low = rest, high = rest;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        low = std::min(low, mc->x());
        high = std::max(high, mc->x());
    }
    EXPECT_LE(low, rest - 2 * size.scale);
    EXPECT_GE(high, rest + 2 * size.scale);
    EXPECT_EQ(mc->x(), rest);
    const auto [left, right] = listEdges();
    EXPECT_NEAR((left + right + 1) / 2.0, size.width / 2.0, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelsOnScreen, ::testing::ValuesIn(testsupport::screenSizes),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
