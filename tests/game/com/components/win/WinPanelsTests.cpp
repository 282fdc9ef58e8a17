// The win panels on the real bundle: the points count, the trophy, the tips, the level and power
// panels' clocks, and reset at any moment.
#include <gtest/gtest.h>

#include <map>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/win/BadgeWinPanel.hpp"
#include "src/com/components/win/LevelWinPanel.hpp"
#include "src/com/components/win/PointsWinPanel.hpp"
#include "tests/game/support/WinScreenFixture.hpp"

using brellmoor::Constants;
using brellmoor::PointsWinPanel;
using brellmoor::SignalsManager;

namespace {

// Both recorded signals are read back through heardOf, with times compared to now(). The tests
// drive one points panel, and the level and power panels hang inside its content holder where a
// test needs them.
class WinPanelsTest : public testsupport::WinScreenFixture {
protected:
    void SetUp() override {
        WinScreenFixture::SetUp();
        // The reset test expects empty lists, which mean something only while these two signals
        // are being recorded.
        record({SignalsManager::ON_WIN_PANEL_END_ANIMATION, SignalsManager::ON_SOUND_TRIGGEDED});
    }

    // The first call builds the panel and hands its ownership to root_; later calls return the
    // same one, so points_ is only a borrowed pointer.
    PointsWinPanel& pointsPanel() {
        if (!points_) points_ = root_->addChild(std::make_unique<PointsWinPanel>());
        return *points_;
    }

    // A member named record hides the fixture's own by name, so the using line below is needed for
    // the signal list in SetUp to compile.
    brellmoor::WinPointsModel record(int points, int tries) {
        brellmoor::WinPointsModel m;
        m.numCharacter = 57;
        m.points = points;
        m.tries = tries;
        return m;
    }
    using WinScreenFixture::record;

    PointsWinPanel* points_ = nullptr;
};

TEST_F(WinPanelsTest, the_points_count_by_amount) {
    struct Case {
        int points;
        double seconds;  // of the count
        std::string sound;
        std::array<std::string, 3> digits;  // hundreds, tens, units at the end
        std::array<bool, 3> lit;
    };
    // From 25 points up the count takes 1 s, and 3 or 0 points take 0.25 s. Leading zeros stay
    // unlit, but the units digit is lit even for 0.
    const std::vector<Case> cases = {
        {100, 1.0, "sonido_numbers_win", {"1", "0", "0"}, {true, true, true}},
        {75, 1.0, "sonido_numbers_win", {"0", "7", "5"}, {false, true, true}},
        {25, 1.0, "sonido_numbers_win", {"0", "2", "5"}, {false, true, true}},
        {3, 0.25, "sonido_numbers_very_short_win", {"0", "0", "3"}, {false, false, true}},
        {0, 0.25, "no_points_sound", {"0", "0", "0"}, {false, false, true}},
    };
    auto& panel = pointsPanel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        heard_.clear();
        panel.setup(record(c.points, 1));
        // From the second case on, this also shows that setup wipes the digits left by the
        // previous count.
        for (const auto& d : panel.digits()) {
            EXPECT_EQ(d.text, "0");
            EXPECT_FALSE(d.lit);
        }
        EXPECT_EQ(panel.digits()[0].x, 51);
        double start = now();
        panel.begin();
        // Six seconds outlast the longest run of about 3 s, so a repeated sound or end signal
        // would break the size checks.
        runSeconds(6);
        auto sounds = heardOf(SignalsManager::ON_SOUND_TRIGGEDED);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].id, c.sound);
        EXPECT_NEAR(sounds[0].time - start, 1.0, 0.02);
        auto ends = heardOf(SignalsManager::ON_WIN_PANEL_END_ANIMATION);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].id, "winPanel");
        // One second of wait, the count, then one second of rest: 75 points end at 3 s, 3 points
        // at 2.25 s.
        EXPECT_NEAR(ends[0].time - start, 1.0 + c.seconds + 1.0, 0.04);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(panel.digits()[i].text, c.digits[i]) << "digit " << i;
            EXPECT_EQ(panel.digits()[i].lit, c.lit[i]) << "digit " << i;
        }
        // The hundreds digit shifts from 51 to 58 only when it is lit, here for 100 points.
        EXPECT_EQ(panel.digits()[0].x, c.lit[0] ? 58 : 51);
    }
}

TEST_F(WinPanelsTest, the_trophy_by_tries_fades_in_after_the_count) {
    const std::vector<std::pair<int, const char*>> cases = {{-1, "gold_badge"},  {1, "gold_badge"}, {2, "silver_badge"},
                                                            {3, "bronze_badge"}, {4, nullptr},      {0, nullptr}};
    auto& panel = pointsPanel();
    for (const auto& [tries, trophy] : cases) {
        SCOPED_TRACE(tries);
        // With 75 points the count ends 2 s after begin, so the checks at 1.9 s and 2.6 s fall on
        // either side of it.
        panel.setup(record(75, tries));
        EXPECT_FALSE(panel.badgeIcon->visible());
        panel.begin();
        runSeconds(1.9);
        EXPECT_FALSE(panel.badgeIcon->visible()) << "hidden until the count ends";
        runSeconds(0.7);
        EXPECT_EQ(panel.badgeIcon->visible(), trophy != nullptr);
        if (trophy) {
            EXPECT_EQ(panel.badgeIcon->name(), trophy);
            EXPECT_NEAR(panel.badgeIcon->alpha(), 1.0, 1e-9);
        }
        // This carries the run to 3.6 s, past the end at 3 s, so the next setup meets a finished
        // panel.
        runSeconds(1);
    }
}

TEST_F(WinPanelsTest, a_reset_at_any_moment_sends_no_end_signal) {
    auto& panel = pointsPanel();
    auto* level = panel.contentHolder->addChild(std::make_unique<brellmoor::LevelWinPanel>(panel.bg));
    auto* badge = panel.contentHolder->addChild(std::make_unique<brellmoor::BadgeWinPanel>(panel.bg));
    struct Case {
        const char* what;
        brellmoor::WinPanel* panel;
        double resetAt;
        // The sound comes 1 s after begin, so a reset at 0.9 s leaves 0 and one at 1.5 s leaves 1.
        int sounds;  // count sounds heard
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"points at once", &panel, 0.0, 0},        {"points in its first second", &panel, 0.9, 0},
        {"points mid-count", &panel, 1.5, 1},      {"points in its last second", &panel, 2.6, 1},
        {"level at once", level, 0.0, 0},          {"level in its wait", level, 2.0, 0},
        {"level in its last second", level, 3.5, 0}, {"power in its wait", badge, 1.0, 0},
        {"power in its last second", badge, 3.9, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel.setup(record(100, 1));
        level->setup({0, 3, "level"});
        badge->setup({1, 2, "badge"});
        heard_.clear();
        c.panel->begin();
        runSeconds(c.resetAt);
        c.panel->reset();
        // The second call checks that resetting an already stopped panel does no harm.
        c.panel->reset();
        runSeconds(8);
        EXPECT_TRUE(heardOf(SignalsManager::ON_WIN_PANEL_END_ANIMATION).empty());
        EXPECT_EQ(static_cast<int>(heardOf(SignalsManager::ON_SOUND_TRIGGEDED).size()), c.sounds);
    }
    // This control run shows that the level panel does send its end signal. It starts from the
    // setup of the last case, which reset only the power panel.
    heard_.clear();
    level->begin();
    runSeconds(4.05);
    ASSERT_EQ(heardOf(SignalsManager::ON_WIN_PANEL_END_ANIMATION).size(), 1u) << "a panel not reset ends after 4 s";
    EXPECT_EQ(level->levelLocked->name(), "level3_locked");
    EXPECT_EQ(level->levelUnlocked->name(), "level3_unlocked");
    EXPECT_EQ(badge->badgeImage->name(), "badge-2");
}

TEST_F(WinPanelsTest, tips_come_one_eighth_one_quarter_three_times_one_eighth) {
    // A fixed seed keeps the draws the same from run to run.
    seededRandom(20261229);
    auto& panel = pointsPanel();
    std::array<int, 5> counts{};
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        panel.setup(record(100, 1));
        ++counts[static_cast<std::size_t>(panel.tipIndex())];
    }
    const std::array<double, 5> expected = {0.125, 0.25, 0.25, 0.25, 0.125};
    // For a quarter share, 0.015 allows 2000 draws give or take 120, about three standard
    // deviations.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(counts[i] / double(draws), expected[i], 0.015) << "tip " << i;
    EXPECT_EQ(panel.hintPanel->picture->name(), PointsWinPanel::hintPanels()[panel.tipIndex()].id);
    EXPECT_FALSE(panel.hintPanel->sentence->getText().empty()) << "the tip's text in the interface language";
}

}  // namespace
