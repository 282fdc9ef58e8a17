// The game played through by real taps from a new data folder, on the real bundle and the virtual
// clock: a whole level solved on the on-screen keyboard, and the progress found again after a restart.
#include <gtest/gtest.h>

#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/views/MainView.hpp"
#include "com/views/elements/MenuView.hpp"
#include "game/support/PlayThroughFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

class PlayThrough : public testsupport::PlayThroughFixture {
protected:
    std::string menuTitle() const {
        auto* menu = brellmoor::MainView::getInstance().menuView;
        return menu && menu->title() ? menu->title()->getText() : std::string();
    }
};

TEST_F(PlayThrough, level_one_solved_by_taps_opens_level_two_and_a_restart_shows_the_same_progress) {
    ASSERT_TRUE(launchToHome());
    ASSERT_TRUE(toLevels());
    ASSERT_TRUE(enterLevel(1));
    ASSERT_TRUE(solveLevel(1, 1, 19, {.wrongFirst = {2, 7}}));
    EXPECT_TRUE(heardOf(SignalsManager::ON_LEVEL_UNLOCKED).empty());
    ASSERT_TRUE(solve(1, 20, false));
    ASSERT_EQ(heardOf(SignalsManager::ON_LEVEL_UNLOCKED).size(), 1u) << "level 2 opens at 20 solved";
    
    ASSERT_TRUE(solveLevel(1, 21, 25, {.wrongFirst = {23}}));
    const auto expectProgress = [&](const std::string& when) {
        SCOPED_TRACE(when);
        auto player = brellmoor::TWDataBase::getInstance().getUser();
        ASSERT_TRUE(player.has_value());
        EXPECT_EQ(player->golds, 22);
        EXPECT_EQ(player->silvers, 3);
        EXPECT_EQ(player->bronzes, 0);
        EXPECT_EQ(player->level, 2);
        for (int number = 1; number <= 25; ++number) EXPECT_TRUE(isSolved(1, number)) << number;
        EXPECT_FALSE(isSolved(2, 1));
    };
    expectProgress("after the play");
    screenshot("playthrough_level_one_solved");
    const auto points = brellmoor::TWDataBase::getInstance().getUser()->punctuation;

    quit();
    ASSERT_TRUE(launchToHome());
    expectProgress("after a restart");
    EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->punctuation, points);
    ASSERT_TRUE(toLevels());
    EXPECT_EQ(menuTitle(), "UNLOCKED 2 / 9");
    ASSERT_TRUE(enterLevel(2));
    EXPECT_EQ(menuTitle(), "LEVEL 2: 0/25");
    ASSERT_TRUE(solveLevel(2, 1, 2));
}

}  // namespace
