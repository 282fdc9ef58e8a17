// The score overlay on the real bundle and a real save: the points display's places, the power
// strip's looks and place, the counts, the refresh on a win and not on opening, the language
// change, snapshots above HOME and the play screen in English and Russian, and the lit digits over
// their faint zeros as drawn at three sizes.
#include "src/com/views/sections/ScoreView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/KeyCode.hpp"
#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/ScoreOverlayFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

// Starts the game from a given save or a fresh one, opens the score overlay above HOME or the play
// screen, and compares what its labels and badges show with the points and medal counts. Positions
// come from panelX in screen pixels and are divided by scale() wherever a design place is meant.
// The overlay keeps what its last refresh wrote, so a test must change the user's total and then
// cause a win to see new figures. Tests that compare sent signals call forget() first, so that
// earlier taps do not count.
class ScoreOverlay : public testsupport::ScoreOverlayFixture {
protected:
    const brellmoor::Label& text(const std::string& key) { return *view().textsObject.at(key); }
    double labelX(const brellmoor::Label& label) { return panelX(*label.getBitmap()); }
    // The design x of a label's drawn centre in the panel.
    double inkCentre(const brellmoor::Label& label) {
        // A label's bitmap can begin with transparent columns, so opaqueBounds().x is added before
        // half the width. Centring on the bitmap itself would be off by that margin.
        return (labelX(label) + label.opaqueBounds().x + label.width() / 2) / scale();
    }
    double panelCentre() { return view().scoreBackground->width() / 2 / scale(); }
    // The name is looked up at the moment of the call, so after switchLanguage the same number
    // gives the name in the new language.
    std::string badgeName(int n) {
        return brellmoor::Assets::getInstance().getText("score_badge_" + std::to_string(n));
    }
};

struct PointsCase {
    double points;
    // Also ends the test's name, so it must be unique in the table and hold nothing but letters,
    // digits or underscores.
    const char* shown;
    // The label's own left edge, not that of its ink. It moves 7.75 to the left for each further
    // digit, which keeps the last digit in place: one digit stands at 65.5, three at 65.5 - 2 *
    // 7.75 = 50, five at 34.5.
    double x;  // design pixels in the panel
    int power;
};

class ScorePointsDisplay : public ScoreOverlay, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(ScorePointsDisplay, stands_on_its_digit_places_with_the_power_of_the_points) {
    const PointsCase c = GetParam();
    startWithSave({.points = c.points, .golds = 7, .silvers = 12, .bronzes = 3});
    openFromHome();
    const auto& points = text(Constants::POINTS_TEXT);
    EXPECT_EQ(points.getText(), c.shown);
    EXPECT_DOUBLE_EQ(labelX(points), c.x * scale());
    EXPECT_EQ(view().shownBadge(), c.power);

    const double s = scale();
    // The whole strip slides so that the current power lands at 66, with 27 between neighbours.
    // For 1250 points the power is 3 and the holder stands at 66 - 2 * 27 = 12; at power 0 it
    // stands at 66 + 27 = 93, which leaves 66 free for badge0Image.
    EXPECT_DOUBLE_EQ(panelX(*view().badgesHolder), 66 * s - (c.power - 1) * 27 * s);
    for (brellmoor::BadgeImage* badge : view().badgesArray) {
        const int k = badge->power();
        SCOPED_TRACE("power " + std::to_string(k));
        const int state = badge->button().getState();
        if (k == c.power) {
            EXPECT_EQ(state, 0);
            EXPECT_EQ(badge->alpha(), 1.0);
            EXPECT_DOUBLE_EQ(panelX(*badge), 66 * s);
        } else if (k < c.power) {
            // Powers already passed keep the button state of the current one and differ from it by
            // their half alpha, while those ahead differ by state and stay fully opaque. Both
            // values are needed to tell the three looks apart.
            EXPECT_EQ(state, 0);
            EXPECT_EQ(badge->alpha(), 0.5);
        } else {
            EXPECT_EQ(state, 1);
            EXPECT_EQ(badge->alpha(), 1.0);
        }
        // Badge 1 stands where the holder does and the others follow from it. At power 3, badge 1
        // is at 12, badge 3 at 66 and badge 5 at 120.
        EXPECT_DOUBLE_EQ(panelX(*badge), (66 + (k - c.power) * 27) * s);
    }
    EXPECT_EQ(view().badge0Image->visible(), c.power == 0);
    EXPECT_DOUBLE_EQ(panelX(*view().badge0Image), 66 * s);
    EXPECT_EQ(view().nextBadgeText->getText(), badgeName(c.power));
    // The tolerance of 1 / s design pixels is one screen pixel, the most that rounding to whole
    // pixels should cost.
    EXPECT_NEAR(inkCentre(*view().nextBadgeText), panelCentre(), 1.0 / s) << "the power's name is centred on the panel";

    EXPECT_EQ(text(Constants::GOLD_TEXT).getText(), "7");
    EXPECT_EQ(text(Constants::SILVER_TEXT).getText(), "12");
    EXPECT_EQ(text(Constants::BRONZE_TEXT).getText(), "3");
    // The three counts are centred in columns 33 design pixels apart. The save mixes one and two
    // digits, so a label aligned by its left edge would miss its centre.
    EXPECT_NEAR(inkCentre(text(Constants::GOLD_TEXT)), 42.5, 1.0 / s);
    EXPECT_NEAR(inkCentre(text(Constants::SILVER_TEXT)), 75.5, 1.0 / s);
    EXPECT_NEAR(inkCentre(text(Constants::BRONZE_TEXT)), 108.5, 1.0 / s);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ScorePointsDisplay, ::testing::Values(
    PointsCase{0, "0", 65.5, 0},
    PointsCase{249, "249", 50.0, 0},
    PointsCase{250, "250", 50.0, 1},
    PointsCase{1250, "1250", 42.25, 3},
    PointsCase{12345, "12345", 34.5, 10},
    PointsCase{20000, "20000", 34.5, 11}),
    [](const auto& info) { return "points_" + std::string(info.param.shown); });
// clang-format on

TEST_F(ScoreOverlay, fills_in_on_a_win_and_not_on_opening) {
    startWithSave({.points = 200, .golds = 2});
    openFromHome();
    ASSERT_EQ(text(Constants::POINTS_TEXT).getText(), "200");
    ASSERT_EQ(view().shownBadge(), 0);

    // Opening reads nothing: a total changed behind its back shows only with the next win.
    brellmoor::User::getInstance().punctuation = 240;
    // Closing and opening again is the step under test: the total is 240 by now, yet the display
    // must still read 200.
    closeOverlay();
    openFromHome();
    EXPECT_EQ(text(Constants::POINTS_TEXT).getText(), "200");
    brellmoor::User::getInstance().punctuation = 200;

    // A first-attempt win crosses 250: the gold count, the points and the strip in one refresh.
    forget();
    // The win must add to the restored total of 200. It brings 100 points and one gold, so the
    // display goes to 300 and the golds from 2 to 3, and passing 250 lifts the power from 0 to 1.
    brellmoor::WinCharacterCommand(firstCharacterId(), 1000, 1, false, 0);
    EXPECT_EQ(text(Constants::POINTS_TEXT).getText(), "200") << "the win is announced half a second later";
    ASSERT_TRUE(waitForSent(SignalsManager::ON_WIN_CHARACTER, 1.0));
    EXPECT_EQ(text(Constants::POINTS_TEXT).getText(), "300");
    EXPECT_EQ(text(Constants::GOLD_TEXT).getText(), "3");
    EXPECT_EQ(view().shownBadge(), 1);
    EXPECT_FALSE(view().badge0Image->visible());
    EXPECT_EQ(view().nextBadgeText->getText(), badgeName(1));
}

TEST_F(ScoreOverlay, a_press_on_a_power_changes_nothing) {
    startWithSave({.points = 800});
    openFromHome();
    ASSERT_EQ(view().shownBadge(), 2);
    forget();
    tapOn(*view().badgesArray[1]);
    // The tap does send one click, so the checks below show that nothing acts on it, not that the
    // badge is deaf to touch.
    EXPECT_EQ(sentIds(SignalsManager::ON_BUTTON_CLICKED), std::vector<std::string>{""});
    EXPECT_TRUE(view().visible());
    EXPECT_EQ(view().shownBadge(), 2);
    EXPECT_EQ(view().badgesArray[1]->button().getState(), 0);
}

TEST_F(ScoreOverlay, a_new_language_renames_the_power_and_replaces_the_caption) {
    startWithSave({.points = 1300});
    openFromHome();
    const double pointsX = labelX(text(Constants::POINTS_TEXT));
    switchLanguage("ru");
    // Taken after the switch, since a reference from before it could belong to a label that has
    // been replaced.
    const auto& caption = *view().pointsLabel;
    EXPECT_EQ(view().nextBadgeText->getText(), badgeName(3));
    // This caption is held by its right edge, unlike the power's name, which is centred. A longer
    // word in another language therefore grows to the left and never runs over the panel's centre.
    EXPECT_NEAR((labelX(caption) + caption.opaqueBounds().x + caption.width()) / scale(), panelCentre(), 1.0 / scale())
        << "the caption's right edge stays at the panel's centre";
    EXPECT_NEAR(inkCentre(*view().nextBadgeText), panelCentre(), 1.0 / scale());
    EXPECT_DOUBLE_EQ(labelX(text(Constants::POINTS_TEXT)), pointsX);
    EXPECT_EQ(view().faintDigits().getText(), "00000");
}

TEST_F(ScoreOverlay, covers_everything_beneath_and_closes_by_its_button_or_the_back_key) {
    startToHome();
    // The backdrop takes the taps meant for the screen and the top bar beneath it.
    const auto tapsBeneath = [this](std::initializer_list<const char*> names) {
        forget();
        for (const char* beneath : names) {
            // The tap has to succeed, or the silence checked below could come from a tap that was
            // never made.
            EXPECT_TRUE(driver_->tapNamed(beneath)) << beneath;
            frames(1);
        }
        EXPECT_TRUE(sent(SignalsManager::ON_BUTTON_CLICKED).empty())
            << ::testing::PrintToString(sentIds(SignalsManager::ON_BUTTON_CLICKED));
        EXPECT_TRUE(view().visible());
    };
    openFromHome();
    tapsBeneath({"PlayHomeButton", "home_menu_settings"});

    closeOverlay();
    EXPECT_EQ(sentIds(SignalsManager::ON_CLOSE_OVERLAY), std::vector<std::string>{Constants::SCORE});
    EXPECT_EQ(section(), Constants::HOME);

    openAbovePlayScreen();
    tapsBeneath({"back_button", "menuHomeImage"});
    // Drops the signals of the taps above, so that the lists below hold just what the back key
    // caused: one close and one cancel sound.
    forget();
    driver_->key(engine::KeyCode::BACK);
    frames(1);
    EXPECT_FALSE(view().visible());
    EXPECT_EQ(sentIds(SignalsManager::ON_CLOSE_OVERLAY), std::vector<std::string>{Constants::SCORE});
    EXPECT_EQ(sentIds(SignalsManager::ON_SOUND_TRIGGEDED), std::vector<std::string>{Constants::SOUND_CANCEL});
    EXPECT_EQ(section(), Constants::GRID) << "the back key closed the overlay, not the play screen";
}

struct SnapshotCase {
    const char* name;
    double points;
    double golds, silvers, bronzes;
};

class ScoreSnapshots : public ScoreOverlay, public ::testing::WithParamInterface<SnapshotCase> {};

// The order of the shots takes the overlay through both kinds of language change. Russian is
// chosen while it is closed and seen at the next opening; English is chosen while it stands open
// above the play screen.
TEST_P(ScoreSnapshots, above_home_and_the_play_screen_in_english_and_russian) {
    const SnapshotCase c = GetParam();
    const std::string name = c.name;
    startWithSave({.points = c.points, .golds = c.golds, .silvers = c.silvers, .bronzes = c.bronzes});
    openFromHome();
    seconds(0.5);
    screenshot("score_home_en_" + name);
    closeOverlay();
    switchLanguage("ru");
    openFromHome();
    seconds(0.5);
    screenshot("score_home_ru_" + name);
    closeOverlay();
    openAbovePlayScreen();
    seconds(0.5);
    screenshot("score_grid_ru_" + name);
    switchLanguage("en");
    seconds(0.1);
    screenshot("score_grid_en_" + name);
    EXPECT_TRUE(view().visible());
}

INSTANTIATE_TEST_SUITE_P(Points, ScoreSnapshots,
                         ::testing::Values(SnapshotCase{"none", 0, 0, 0, 0}, SnapshotCase{"many", 12345, 96, 41, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScoreDigitsOnScreen : public ScoreOverlay, public ::testing::WithParamInterface<testsupport::ScreenSize> {};

TEST_P(ScoreDigitsOnScreen, each_lit_digit_stands_over_its_faint_zero_inside_the_display) {
    const testsupport::ScreenSize size = GetParam();
    startToHome(size.width, size.height);
    openFromHome();
    seconds(0.5);
    // A label draws a new bitmap for each text: the points' picture is taken afresh after each.
    auto points = [this] { return text(Constants::POINTS_TEXT).getBitmap(); };
    engine::DisplayObject& faint = *view().faintDigits().getBitmap();

    // The five faint zeros as drawn with no points over them, and the dark display they stand in.
    points()->setVisible(false);
    // The points are hidden for this picture because their lit digits would cover some of the
    // zeros, and the places measured here serve as the reference for all the texts below.
    const testsupport::PixelMask zeros = drawnBy({&faint});
    const engine::BitmapData bare = drawnWithout({&faint});
    points()->setVisible(true);
    // Splits the ink at its empty columns, so five runs mean that the zeros do not touch one
    // another.
    const auto places = zeros.columnRuns();
    ASSERT_EQ(places.size(), 5u);
    const engine::PixelRect ink = zeros.bounds();
    const engine::PixelRect display = flatBoxAround(bare, ink.x + ink.width / 2, ink.y + ink.height / 2);
    EXPECT_GE(ink.y, display.y) << "the digits' tops stand above the display";
    EXPECT_LE(ink.y + ink.height, display.y + display.height) << "the digits hang below the display";
    EXPECT_GE(ink.x, display.x);
    EXPECT_LE(ink.x + ink.width, display.x + display.width);

    // Each text as the refresh writes it: the lit zeros cover the faint ones, the one lies within its place.
    for (const std::string shown : {"0", "10", "100", "1000", "10000", "12345"}) {
        SCOPED_TRACE(shown);
        view().updateText(Constants::POINTS_TEXT, shown);
        if (shown == "12345") screenshot("score_digits_" + size.name());
        const auto digits = drawnBy({points()}).columnRuns();
        ASSERT_EQ(digits.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto [left, right] = digits[i];
            // Places count from the left and texts end at the last one, so a shorter text skips
            // the first places. For "100" the digits fall on places 2, 3 and 4.
            const auto [placeLeft, placeRight] = places[5 - shown.size() + i];
            // A lit zero has the shape of the faint one, so both its edges must match within a
            // pixel. Other digits may be narrower and need only stay between the edges of their
            // place.
            if (shown[i] == '0') {
                EXPECT_NEAR(left, placeLeft, 1) << "digit " << i;
                EXPECT_NEAR(right, placeRight, 1) << "digit " << i;
            } else {
                EXPECT_GE(left, placeLeft - 1) << "digit " << i;
                EXPECT_LE(right, placeRight + 1) << "digit " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScoreDigitsOnScreen, ::testing::ValuesIn(testsupport::screenSizes),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
