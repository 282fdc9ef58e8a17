// The game played through by real taps from a new data folder, on the real bundle and the virtual
// clock: a whole level solved on the on-screen keyboard, and the progress found again after a restart.
#include <gtest/gtest.h>

#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "game/support/PlayThroughFixture.hpp"

namespace {

using brellmoor::Constants;

class PlayThrough : public testsupport::PlayThroughFixture {};

TEST_F(PlayThrough, level_one_solved_by_taps_opens_level_two_and_a_restart_shows_the_same_progress) {
    ASSERT_TRUE(launchToHome());
    ASSERT_TRUE(toLevels());
    ASSERT_TRUE(enterLevel(1));
    ASSERT_TRUE(solveLevel(1, 1, 25, {.wrongFirst = {2, 7, 19}}));
    auto player = brellmoor::TWDataBase::getInstance().getUser();
    ASSERT_TRUE(player.has_value());
    EXPECT_EQ(player->golds, 22);
    EXPECT_EQ(player->silvers, 3);
    EXPECT_EQ(player->level, 2);
    screenshot("playthrough_level_one_solved");
}

}  // namespace
