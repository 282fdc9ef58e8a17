// The play screen's view on the game's own bundle: the tile backgrounds and bolt marks by prize, as
// a level's grid is first built from the save and as a win marks its tile.
#include "src/com/views/sections/GridView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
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

}  // namespace
