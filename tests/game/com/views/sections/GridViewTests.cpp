// The play screen's view on the game's own bundle: the tile backgrounds and bolt marks by prize, as
// a level's grid is first built from the save and as a win marks its tile; the typing mode's letter
// slots between the character and the keyboard at every stage a window takes.
#include "src/com/views/sections/GridView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/utils/StageSizes.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;

class GridViewTest : public testsupport::PlayScreenFixture {
protected:
    // Stores the character at `place` (1..25) of level 1 as solved with `tries`.
    void storeSolved(int place, int tries) {
        auto& xml = brellmoor::XMLDataModel::getInstance();
        const std::string id = xml.getCharacterLabelFromNum(1, place).value_or("");
        auto& db = brellmoor::TWDataBase::getInstance();
        auto character = db.getPersonajeInfo(id, xml.getCharacterVersion(1, place));
        character.state = Constants::COMPLETED;
        character.tries = tries;
        db.updatePersonaje(character);
    }
};

struct Prize {
    int tries;
    std::string background;
    bool bolt;
};

// clang-format off
const std::vector<Prize> prizes = {
    {-1, "bg_gold", true},  // a thunderbolt win
    {1, "bg_gold", false},
    {2, "bg_silver", false},
    {3, "bg_bronze", false},
    {4, "bg_default", false},  // no trophy
    {7, "bg_default", false},
};
// clang-format on

TEST_F(GridViewTest, a_tile_shows_the_background_of_its_prize_and_the_bolt_of_a_thunderbolt_win) {
    ASSERT_TRUE(launchToHome());
    // Stored before the level's grid is first built: one place each, then one unsolved.
    for (std::size_t i = 0; i < prizes.size(); ++i) storeSolved(static_cast<int>(i) + 1, prizes[i].tries);
    openLevel("LEVEL1");
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        SCOPED_TRACE("built from the save, tries " + std::to_string(prizes[i].tries));
        const int column = static_cast<int>(i) % 5, row = static_cast<int>(i) / 5;
        EXPECT_EQ(cellBackground(column, row), prizes[i].background);
        EXPECT_EQ(cellHasBolt(column, row), prizes[i].bolt);
    }
    EXPECT_EQ(cellBackground(1, 1), "") << "an unsolved tile has no background";
    EXPECT_FALSE(cellHasBolt(1, 1));

    // A win marks only the background while the panels show; the bolt waits for their end.
    auto& view = this->view();
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        SCOPED_TRACE("marked by a win, tries " + std::to_string(prizes[i].tries));
        const int column = static_cast<int>(i) % 5, row = 2 + static_cast<int>(i) / 5;
        view.winCharacterOnlyBackground(1, column, row, prizes[i].tries);
        EXPECT_EQ(cellBackground(column, row), prizes[i].background);
        EXPECT_FALSE(cellHasBolt(column, row));
        view.winCharacterAnimateTrophy(1, column, row, prizes[i].tries);
        driver_->advance(0.6);
        EXPECT_EQ(cellHasBolt(column, row), prizes[i].bolt);
    }
    screenshot("grid_view_prizes");
}

// The stages a desktop window takes from a screen, from the smallest to the largest.
std::vector<engine::StageFit::Size> windowStages() {
    std::vector<engine::StageFit::Size> stages;
    const engine::StageFit fit = brellmoor::StageSizes::fit();
    for (engine::StageFit::Size screen :
         {engine::StageFit::Size{400, 700}, {600, 1050}, {800, 1400}, {1200, 2100}, {1600, 2800}})
        stages.push_back(fit.forScreen(screen));
    return stages;
}

TEST_F(GridViewTest, at_every_window_stage_the_letter_slots_stand_clear_of_the_character_and_the_keyboard) {
    const std::vector<engine::StageFit::Size> stages = windowStages();
    ASSERT_EQ(stages.size(), 5u);
    for (const auto& stage : stages) {
        const std::string size = std::to_string(stage.width) + "x" + std::to_string(stage.height);
        SCOPED_TRACE(size);
        ASSERT_TRUE(launchToHome(stage.width, stage.height));
        openLevel("LEVEL1");
        openTypingOn(0, 0);
        ASSERT_FALSE(HasFatalFailure());
        auto& view = this->view();
        const engine::PixelRect slots = drawnBy({view.hangLetters}).bounds();
        const engine::PixelRect character = drawnBy({view.getHolderGrid(1)}).bounds();
        const engine::PixelRect keyboard = drawnBy({view.keyboard}).bounds();
        ASSERT_GT(slots.width, 0);
        ASSERT_GT(character.width, 0);
        EXPECT_GT(slots.y, character.y + character.height) << "the slots sink onto the character";
        EXPECT_LT(slots.y + slots.height, keyboard.y) << "the slots run into the keyboard";
        screenshot("typing_at_" + size);
        quit();
    }
}

}  // namespace
