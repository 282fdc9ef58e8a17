// The save made from the real levels file: the whole roster, level by level, in grid order.
#include <gtest/gtest.h>

#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tools/textdata/EmbeddedContent.hpp"

namespace {
class RealContentDatabaseTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        registerEmbeddedContent();  // the game's own levels and character files, not the fixture
        restartApp();
    }
};
}  // namespace

TEST_F(RealContentDatabaseTest, a_new_save_holds_the_whole_roster_in_grid_order) {
    initDatabase();
    auto& db = brellmoor::TWDataBase::getInstance();
    auto rows = db.getPersonajes();
    ASSERT_EQ(rows.size(), 225u);
    auto& xml = brellmoor::XMLDataModel::getInstance();
    for (int level = 1; level <= 9; ++level) {
        auto models = db.getPersonajesLevel("LEVEL" + std::to_string(level));
        ASSERT_EQ(models.size(), 25u) << level;
        for (int place = 1; place <= 25; ++place) {
            EXPECT_EQ(models[static_cast<std::size_t>(place - 1)].name, xml.getCharacterLabelFromNum(level, place));
        }
    }
    auto zeus = db.getPersonajeInfo(*xml.getCharacterLabelFromNum(1, 1), 0);
    EXPECT_EQ(zeus.id, "1");
    EXPECT_FALSE(zeus.clue1.empty());
    EXPECT_EQ(xml.getLabelNoSpaces(*xml.getCharacterLabelFromNum(1, 5)), "robinhood");
}
