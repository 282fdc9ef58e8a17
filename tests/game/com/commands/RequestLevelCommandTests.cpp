// The level start: row pictures, then the level and the grid section, then the tutorial check.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/events/KeyCode.hpp"
#include "src/com/commands/RequestLevelCommand.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::RequestLevelCommand;
using brellmoor::SignalsManager;

class RequestLevelCommandTest : public testsupport::PlayScreenFixture {
protected:
    // The signals of the level start, in order, with their id payloads.
    std::vector<std::string> levelStartSignals() const {
        // Filters the heard signals without changing their order. Navigation counts only when its
        // payload is the grid, so a move to another section does not disturb the comparisons, and
        // only the ids are returned.
        std::vector<std::string> out;
        for (const auto& h : heard_) {
            if (h.id == SignalsManager::ON_LEVEL_CLICKED || h.id == SignalsManager::ON_LIGHTBOX_HIDE ||
                h.id == SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW ||
                (h.id == SignalsManager::ON_NAVIGATION_REQUESTED && h.payloadId == Constants::GRID))
                out.push_back(h.id);
        }
        return out;
    }
};

TEST_F(RequestLevelCommandTest, each_id_opens_its_level_and_the_tutorial_check_follows_a_second_later) {
    ASSERT_TRUE(launchToHome());
    for (const auto& [id, level] : std::vector<std::pair<std::string, int>>{{"LEVEL1", 1}, {"LEVEL9", 9}}) {
        heard_.clear();
        openLevel(id);
        EXPECT_EQ(mediator().getCurrentGrid(), level) << id;
        // The whole list is compared, so this also shows that neither outcome of the tutorial
        // check has come yet; it arrives during the half second below.
        EXPECT_EQ(levelStartSignals(),
                  (std::vector<std::string>{SignalsManager::ON_LEVEL_CLICKED, SignalsManager::ON_NAVIGATION_REQUESTED}))
            << id;
        driver_->advance(0.5);
        // A game-made save has seen the tutorial: only the lightbox is taken down.
        EXPECT_EQ(levelStartSignals().back(), SignalsManager::ON_LIGHTBOX_HIDE) << id;
        driver_->key(engine::KeyCode::BACK);
        driver_->advanceFrames(2);
    }
}

TEST_F(RequestLevelCommandTest, the_tutorial_shows_once_and_its_flag_is_stored) {
    ASSERT_TRUE(launchToHome());
    auto& user = brellmoor::User::getInstance();
    // The flag is cleared on the live user and on its model before the model is stored, so memory
    // and the save both start as unseen.
    user.isTutorialSeen = false;
    user.getUserModel().isTutorialSeen = false;
    user.updateUser(user.getUserModel());
    openLevel("LEVEL1");
    driver_->advance(0.5);
    EXPECT_EQ(heard(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW).size(), 1u);
    EXPECT_TRUE(user.isTutorialSeen);
    EXPECT_TRUE(brellmoor::TWDataBase::getInstance().getUser()->isTutorialSeen);
    // A fifth request of the same level still opens it once, and shows no second tutorial.
    for (int i = 0; i < 4; ++i) {
        // Cleared on each turn, so the counts belong to one request and not to the sum of them.
        heard_.clear();
        driver_->key(engine::KeyCode::BACK);
        driver_->advanceFrames(2);
        openLevel("LEVEL1");
        driver_->advance(0.5);
        EXPECT_EQ(heard(SignalsManager::ON_LEVEL_CLICKED).size(), 1u);
        EXPECT_EQ(heard(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW).size(), 0u);
    }
}

TEST_F(RequestLevelCommandTest, a_player_gone_from_the_play_screen_within_the_second_gets_no_tutorial_check) {
    ASSERT_TRUE(launchToHome());
    auto& user = brellmoor::User::getInstance();
    user.isTutorialSeen = false;
    user.getUserModel().isTutorialSeen = false;
    user.updateUser(user.getUserModel());
    RequestLevelCommand::getInstance().requestLevel("LEVEL1");
    // The level is requested directly and followed frame by frame, so that the test can act right
    // after the grid appears. The limit of 80 on the driver's clock ends the wait if the grid
    // never comes.
    while (brellmoor::Navigator::getInstance().getCurrentSection() != Constants::GRID && driver_->now() < 80)
        driver_->advanceFrames(1);
    driver_->advanceFrames(2);
    heard_.clear();
    driver_->key(engine::KeyCode::BACK);  // the grid, at once, back to the levels screen
    // Runs past the second after which the check would have come, so the absence below is not just
    // a matter of too little time.
    driver_->advance(1.5);
    EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::LEVELS);
    EXPECT_TRUE(heard(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW).empty());
    // Showing and hiding the lightbox are the two outcomes of the check, so both must be missing
    // to prove it did not run; the flag stays unseen for the next level start.
    EXPECT_TRUE(heard(SignalsManager::ON_LIGHTBOX_HIDE).empty());
    EXPECT_FALSE(user.isTutorialSeen);
    EXPECT_FALSE(brellmoor::TWDataBase::getInstance().getUser()->isTutorialSeen);
}

TEST_F(RequestLevelCommandTest, a_level_whose_row_files_do_not_all_arrive_is_logged_and_opened) {
    namespace fs = std::filesystem;
    const fs::path bundle = folder_ / "assets";
    // The assets are copied into the test's own folder so that removing a picture leaves the built
    // ones whole for other tests. The copy has to be recursive, as the picture lies in a
    // subfolder.
    fs::copy(fs::path(BRELLMOOR_BINARY_DIR) / "assets", bundle, fs::copy_options::recursive);
    fs::remove(bundle / "grids" / "row_2-3.png");
    brellmoor::Assets::setBundleFolder(bundle.string());
    ASSERT_TRUE(launchToHome());
    openLevel("LEVEL2");
    EXPECT_EQ(mediator().getCurrentGrid(), 2);
    EXPECT_EQ(mediator().getState(), Constants::GRID_STATE);
    EXPECT_TRUE(logHas("row_2-3.png")) << "the missing file is named";
    EXPECT_TRUE(logHas("level 2 opens without 1 of its 5 row files"));
    // The grid draws the sheet's rows: all five stand.
    EXPECT_EQ(view().getHolderGrid(2)->numChildren(), 5);
    EXPECT_EQ(view().getHolderGrid(2)->getChildAt(2)->height(), 138);
}

TEST_F(RequestLevelCommandTest, an_id_without_a_level_digit_opens_nothing) {
    ASSERT_TRUE(launchToHome());
    // No digit at all, a letter in its place, and a digit 0 that names no level. The heard signals
    // are not cleared between turns, so a level opened late by one id would still be caught by the
    // next.
    for (const std::string id : {"", "LEVEL", "LEVELX", "LEVEL0"}) {
        RequestLevelCommand::getInstance().requestLevel(id);
        driver_->advance(0.2);
        EXPECT_TRUE(heard(SignalsManager::ON_LEVEL_CLICKED).empty()) << id;
    }
    EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::HOME);
}

}  // namespace
