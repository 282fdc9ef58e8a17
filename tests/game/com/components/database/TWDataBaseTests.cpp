#include <gtest/gtest.h>

#include <fstream>

#include "com/commands/DatabaseCommand.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "sql/SqlConnection.hpp"
#include "sql/SqlStatement.hpp"
#include "game/support/GameDataFixture.hpp"

using brellmoor::CharacterModel;
using brellmoor::TWDataBase;

namespace {

class TWDataBaseTest : public testsupport::GameDataFixture {
protected:
    TWDataBase& db() { return TWDataBase::getInstance(); }
};

}  // namespace

TEST_F(TWDataBaseTest, a_new_file_holds_every_character_in_order_and_the_first_rows) {
    EXPECT_EQ(initDatabase(), 466);
    auto rows = db().getPersonajes();
    ASSERT_EQ(rows.size(), 225u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int level = static_cast<int>(i / 25) + 1, place = static_cast<int>(i % 25) + 1;
        EXPECT_EQ(rows[i].getInt("id"), static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(rows[i].getText("name"), "c" + std::to_string(level) + "_" + std::to_string(place));
        EXPECT_EQ(rows[i].getText("level"), "LEVEL" + std::to_string(level));
        EXPECT_EQ(rows[i].getText("state"), "active");
        EXPECT_EQ(rows[i].getInt("tries", -9), 0);
        EXPECT_EQ(rows[i].getInt("clue3_word"), 2);
    }
    auto user = db().getUser();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->id, "33");
    EXPECT_EQ(user->level, 1);
    EXPECT_EQ(user->clues, 15);
    EXPECT_EQ(user->stars, 5);
    EXPECT_TRUE(user->soundOn && user->musicOn && user->isTutorialSeen && user->firstGPS);
    auto achievements = db().getAchievements();
    for (const auto& column : brellmoor::GameCenterAchievementsModel::columns()) {
        EXPECT_EQ(*achievements.field(column), "no_completado") << column;
    }
    EXPECT_EQ(scalar("SELECT version FROM info"), 1);
}

TEST_F(TWDataBaseTest, later_starts_upgrade_the_version_once_and_add_nothing) {
    initDatabase();
    restartApp();
    EXPECT_EQ(initDatabase(), 10);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes"), 225);
    EXPECT_EQ(scalar("SELECT version FROM info"), 3);
    restartApp();
    EXPECT_EQ(initDatabase(), 10);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes"), 225);
    EXPECT_EQ(scalar("SELECT version FROM info"), 3);
}

TEST_F(TWDataBaseTest, an_older_file_gets_the_missing_levels_appended) {
    testsupport::registerLevelsFixture(6);
    initDatabase();
    execOnFile("UPDATE personajes SET state='completed', tries=2, points=75 WHERE id=10");
    testsupport::registerLevelsFixture(9);
    restartApp();
    initDatabase();
    auto rows = db().getPersonajes();
    ASSERT_EQ(rows.size(), 225u);
    EXPECT_EQ(rows[9].getText("state"), "completed");
    EXPECT_EQ(rows[150].getText("name"), "c7_1");
    EXPECT_EQ(rows[150].getInt("id"), 151);
    EXPECT_EQ(rows[224].getText("level"), "LEVEL9");
    EXPECT_EQ(scalar("SELECT version FROM info"), 3);
}

TEST_F(TWDataBaseTest, an_interrupted_first_set_up_is_built_again_at_the_next_start) {
    brellmoor::DatabaseCommand command;
    runFrames(100);  // the app closes while characters are still being written
    EXPECT_GT(scalar("SELECT COUNT(*) FROM personajes"), 0);
    EXPECT_LT(scalar("SELECT COUNT(*) FROM personajes"), 225);
    restartApp();
    EXPECT_EQ(initDatabase(), 466);
    EXPECT_EQ(db().getTotalPersonajes(), 225);
    EXPECT_EQ(asideFiles().size(), 1u);
}

TEST_F(TWDataBaseTest, a_failing_write_is_logged_and_the_game_goes_on) {
    initDatabase();
    execOnFile("DROP TABLE usuario");
    logLines.clear();
    brellmoor::UserModel u;
    db().updateUser(u);
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("updateUser failed"), std::string::npos);
    EXPECT_NE(logLines.back().find("usuario"), std::string::npos);
}

TEST_F(TWDataBaseTest, single_column_writes_bind_their_value_and_refuse_other_columns) {
    initDatabase();
    std::vector<std::string> heard;
    int owner = 0;
    brellmoor::SignalsManager::getInstance().addCallback(
        brellmoor::SignalsManager::ON_UPDATE_USER_PROPERTY, &owner, "t", [&](const brellmoor::Payload* p) {
            heard.push_back(p->text("prop") + "=" + p->text("value"));
        });
    db().updateUserProperty("firstGPS", false);
    db().updateUserProperty("lightningCounter", 1700000123.0);
    db().updateUserProperty("clues = 999 --", 1.0);
    db().updateUserProperty("id", 7.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"firstGPS=false", "lightningCounter=1700000123"}));
    auto user = db().getUser();
    EXPECT_FALSE(user->firstGPS);
    EXPECT_EQ(user->lightningCounter, 1700000123);
    EXPECT_EQ(user->clues, 15);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM usuario"), 1);
}

TEST_F(TWDataBaseTest, a_model_without_a_row_is_never_written) {
    initDatabase();
    CharacterModel ghost = db().getPersonajeInfo("nobody", 0);
    EXPECT_TRUE(ghost.id.empty());
    ghost.state = "completed";
    db().updatePersonaje(ghost);
    EXPECT_EQ(db().getTotalPersonajes(), 225);
}

TEST_F(TWDataBaseTest, a_row_read_and_written_back_keeps_its_place) {
    initDatabase();
    auto before = db().getPersonajeInfo("c2_3", 0);
    EXPECT_EQ(before.id, "28");
    before.tries = 1;
    db().updatePersonaje(before);
    auto level = db().getPersonajesLevel("LEVEL2");
    ASSERT_EQ(level.size(), 25u);
    EXPECT_EQ(level[2].name, "c2_3");
    EXPECT_EQ(level[2].tries, 1);
    EXPECT_EQ(db().getTotalPersonajes(), 225);
    EXPECT_FALSE(db().getPersonajeInfo("c2_3", 1).state == "completed");  // other version: no row
    EXPECT_EQ(db().getPersonajeInfo("c2_3", 1).clue1, "about c2_3");     // texts laid over all the same
}

TEST_F(TWDataBaseTest, golds_count_only_solved_first_attempts) {
    initDatabase();
    execOnFile("UPDATE personajes SET tries=1 WHERE id=1");                                  // one wrong answer
    execOnFile("UPDATE personajes SET tries=1, state='completed', points=100 WHERE id=2");   // gold
    execOnFile("UPDATE personajes SET tries=-1, state='completed', points=100 WHERE id=3");  // thunderbolt
    execOnFile("UPDATE personajes SET points=NULL WHERE id=4");
    EXPECT_EQ(db().getGoldsPerLevel(1), 1);
    EXPECT_EQ(db().getNumPersonajesCompletedByLevel("LEVEL1"), 2);
    EXPECT_EQ(db().getNumPersonajesCompletedByLevel("LEVEL10"), 0);
    EXPECT_EQ(db().getLevelPunctuation("LEVEL1"), 200);
    EXPECT_EQ(db().getLevelPunctuation("LEVEL10"), 0);
    EXPECT_TRUE(db().isPersonajeSolved("c1_2", 0));
    EXPECT_FALSE(db().isPersonajeSolved("c1_1", 0));
}

TEST_F(TWDataBaseTest, grouped_writes_land_together_or_not_at_all) {
    initDatabase();
    bool ok = db().runInTransaction([&] {
        auto c = db().getPersonajeInfo("c1_1", 0);
        c.state = "completed";
        db().updatePersonaje(c);
        execOnFile("SELECT 1");  // harmless read on another connection is fine
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(db().isPersonajeSolved("c1_1", 0));
    execOnFile("DROP TABLE usuario");
    ok = db().runInTransaction([&] {
        auto c = db().getPersonajeInfo("c1_2", 0);
        c.state = "completed";
        db().updatePersonaje(c);
        db().updateUser(brellmoor::UserModel{});  // fails: the whole group is undone
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(db().isPersonajeSolved("c1_2", 0));
}
