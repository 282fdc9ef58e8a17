// The save on a real SQLite file: its first rows, upgrades, interrupted set-ups, refused and grouped writes,
// and characters whose version changed.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/EmbeddedFiles.hpp"
#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "src/com/commands/DatabaseCommand.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/GameDataFixture.hpp"

using brellmoor::CharacterModel;
using brellmoor::TWDataBase;

namespace {

// The tests look at the save from two sides: db() is the game's own object, while scalar,
// execOnFile and a second connection go to the file itself. A value checked through the file has
// been stored, not merely kept in memory.
class TWDataBaseTest : public testsupport::GameDataFixture {
protected:
    TWDataBase& db() { return TWDataBase::getInstance(); }
};

}  // namespace

TEST_F(TWDataBaseTest, a_new_file_holds_every_character_in_order_and_the_first_rows) {
    // A null payload is noted as the word null instead of being read. Comparing the whole list
    // with one entry proves that the ready signal went out exactly once and carried the id
    // database.
    std::vector<std::string> readyIds;
    int owner = 0;
    brellmoor::SignalsManager::getInstance().addCallback(
        brellmoor::SignalsManager::ON_DATABASE_INITIALIZED, &owner, "t",
        [&](const brellmoor::Payload* p) { readyIds.push_back(p ? p->text("id") : "null"); });
    // The count grows by two for each character: 2 * (8 + 225) = 466 here, and 2 * (8 + 49) = 114
    // in the short-level test at the end. A change to the set-up steps moves both numbers, and
    // with them the other tests that expect 466.
    EXPECT_EQ(initDatabase(), 466);
    EXPECT_EQ(readyIds, std::vector<std::string>{"database"});
    auto rows = db().getPersonajes();
    ASSERT_EQ(rows.size(), 225u);
    // The position alone gives the expected name, level and id. Index 27, for example, gives level
    // 27 / 25 + 1 = 2 and place 27 % 25 + 1 = 3, so that row must be c2_3 with id 28. Later tests
    // rely on that number.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int level = static_cast<int>(i / 25) + 1, place = static_cast<int>(i % 25) + 1;
        EXPECT_EQ(rows[i].getInt("id"), static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(rows[i].getText("name"), "c" + std::to_string(level) + "_" + std::to_string(place));
        EXPECT_EQ(rows[i].getText("level"), "LEVEL" + std::to_string(level));
        EXPECT_EQ(rows[i].getText("state"), "active");
        // The fallback -9 differs from the expected 0, so a column without a value could not pass
        // for a stored zero.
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
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM info"), 1);
    // The first player row, value by value as the engine holds it.
    // clang-format off
    const std::vector<std::pair<const char*, const char*>> first = {
        {"id", "33"},          {"level", "'1'"},    {"levelCompleted", "'0'"}, {"punctuation", "0"},
        {"punctuationGC", "0"}, {"state", "'jugando'"}, {"golds", "0"},         {"silvers", "0"},
        {"bronzes", "0"},      {"time", "0"},       {"firstPlayed", "0"},      {"tries", "0"},
        {"stars", "5"},        {"clues", "15"},     {"lightningCounter", "0"}, {"lightningVideoRewardUses", "0"},
        {"soundOn", "1"},      {"musicOn", "1"},    {"isTutorialSeen", "1"},   {"firstGPS", "1"},
    };
    // clang-format on
    engine::SqlConnection file(dbPath().string(), engine::SqlOpenMode::ReadOnly);
    // SQLite's quote() writes text in quotes and numbers bare, so '1' for level and 1 for soundOn
    // also pin the type each value is stored with. A column name can't be bound as a parameter,
    // which is why it is joined into the statement.
    for (const auto& [column, quoted] : first) {
        auto st = file.prepare(std::string("SELECT quote(") + column + ") FROM usuario WHERE id=33");
        EXPECT_EQ(st.first()->columns().front().second.toText(), quoted) << column;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM gcachievements WHERE id=33"), 1);
}

// A first set-up leaves version 1 and the next start raises it to 3. The third start must find 3
// and leave it there, and neither later start may add characters: both take the short count of 10
// instead of 466.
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
    // Six levels give 6 * 25 = 150 rows. The levels file then grows to nine, so the next start
    // must append rows 151 to 225: c7_1 stands at index 150 with id 151. Row 10 is marked solved
    // in between to show that appending leaves the old rows alone.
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
    // A full set-up takes a count of 466, so 100 frames stop it among the character rows. The two
    // bounds below check that the stop really fell there, with more than none and fewer than 225
    // written; otherwise the restart would test something else.
    runFrames(100);  // the app closes while characters are still being written
    EXPECT_GT(scalar("SELECT COUNT(*) FROM personajes"), 0);
    EXPECT_LT(scalar("SELECT COUNT(*) FROM personajes"), 225);
    restartApp();
    // The full count of 466 again, not the 10 of a later start, shows that the set-up ran from the
    // beginning instead of going on from the rows already there. The half-built file is still
    // found as the one aside file.
    EXPECT_EQ(initDatabase(), 466);
    EXPECT_EQ(db().getTotalPersonajes(), 225);
    EXPECT_EQ(asideFiles().size(), 1u);
}

TEST_F(TWDataBaseTest, a_failing_write_is_logged_and_the_game_goes_on) {
    initDatabase();
    execOnFile("DROP TABLE usuario");
    // The set-up may have logged lines of its own. Clearing them makes the last line belong to the
    // failed write, which has to name both the method and the table. That updateUser returns at
    // all is part of the test.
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
        brellmoor::SignalsManager::ON_UPDATE_USER_PROPERTY, &owner, "t",
        [&](const brellmoor::Payload* p) { heard.push_back(p->text("prop") + "=" + p->text("value")); });
    // A flag is announced as false and a large number as plain digits, without a decimal point or
    // an exponent, because listeners get the value as text.
    db().updateUserProperty("firstGPS", false);
    db().updateUserProperty("lightningCounter", 1700000123.0);
    // Joined into a statement, this name would set clues to 999 and comment out the rest. It must
    // be refused as a column, as must id, which the row is found by. Neither refusal is announced,
    // so the list below holds two entries, and clues stays at its first value of 15.
    db().updateUserProperty("clues = 999 --", 1.0);
    db().updateUserProperty("id", 7.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"firstGPS=false", "lightningCounter=1700000123"}));
    auto user = db().getUser();
    EXPECT_FALSE(user->firstGPS);
    EXPECT_EQ(user->lightningCounter, 1700000123);
    EXPECT_EQ(user->clues, 15);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM usuario"), 1);
}

TEST_F(TWDataBaseTest, a_model_without_a_row_is_never_written_and_fails_the_writes_it_goes_with) {
    initDatabase();
    CharacterModel ghost = db().getPersonajeInfo("nobody", 0);
    // An empty id marks a model that no stored row stands behind. updatePersonaje must answer
    // false to it and add no row, so the count stays at 225.
    EXPECT_TRUE(ghost.id.empty());
    ghost.state = "completed";
    EXPECT_FALSE(db().updatePersonaje(ghost));
    EXPECT_EQ(db().getTotalPersonajes(), 225);
    // Beside it in one group, the player's points are undone with it.
    auto player = *db().getUser();
    player.punctuation = 100;
    // The lambda ignores what updatePersonaje returns, and the group must fail all the same. The
    // database object therefore has to remember a refused write by itself until the group ends,
    // and then undo the 100 points written before it.
    EXPECT_FALSE(db().runInTransaction([&] {
        db().updateUser(player);
        db().updatePersonaje(ghost);
    }));
    EXPECT_EQ(db().getUser()->punctuation, 0);
    EXPECT_EQ(db().getTotalPersonajes(), 225);
}

TEST_F(TWDataBaseTest, a_character_whose_version_changed_keeps_its_row_and_its_progress) {
    initDatabase();
    // c2_3 is row 28: 25 rows of level 1, then place 3. Its progress is stored first so that each
    // case below can tell this row from a model filled with defaults.
    execOnFile("UPDATE personajes SET state='completed', tries=2, points=75 WHERE name='c2_3'");
    struct Case {
        const char* what;
        const char* stored;  // the versions of the stored rows, set before the read
        int asked;
        const char* id;
    };
    // In both cases the version asked for differs from the stored one, once higher (2 against 0)
    // and once lower (0 against 5). The row must be found by its name either way, with its 75
    // points.
    const std::vector<Case> cases = {
        {"a content update gave the character version 2", "UPDATE personajes SET version=0 WHERE name='c2_3'", 2, "28"},
        {"the stored row holds a version the levels file no longer gives",
         "UPDATE personajes SET version=5 WHERE name='c2_3'", 0, "28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        execOnFile(c.stored);
        auto row = db().getPersonajeInfo("c2_3", c.asked);
        EXPECT_EQ(row.id, c.id);
        EXPECT_EQ(row.state, "completed");
        EXPECT_EQ(row.points, 75);
        EXPECT_TRUE(db().isPersonajeSolved("c2_3", c.asked));
        // Written back, the row keeps the version it holds: an older build still finds it.
        const std::int64_t version = scalar("SELECT version FROM personajes WHERE name='c2_3'");
        row.spent_clues = 1;
        EXPECT_TRUE(db().updatePersonaje(row));
        EXPECT_EQ(scalar("SELECT version FROM personajes WHERE name='c2_3'"), version);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes"), 225);
    }
    // Where rows of both versions stand, the one asked for is found.
    execOnFile(
        "INSERT INTO personajes (name, level, state, tries, points, version) "
        "VALUES ('c2_3', 'LEVEL2', 'active', 0, 0, 2)");
    // Row 28 still holds version 5 from the last case and the new row 226 holds version 2. Asking
    // for 2 or 5 finds the exact match; 0 matches neither, so the lowest row is taken. Reordering
    // the cases above would change these answers.
    EXPECT_EQ(db().getPersonajeInfo("c2_3", 2).id, "226");
    EXPECT_EQ(db().getPersonajeInfo("c2_3", 5).id, "28");
    EXPECT_EQ(db().getPersonajeInfo("c2_3", 0).id, "28") << "the first row stands in";
}

TEST_F(TWDataBaseTest, a_row_read_and_written_back_keeps_its_place) {
    initDatabase();
    auto before = db().getPersonajeInfo("c2_3", 0);
    EXPECT_EQ(before.id, "28");
    before.tries = 1;
    db().updatePersonaje(before);
    // Place 3 of the level is index 2. Had the write replaced the row under a new number instead
    // of changing it, the character would have moved to the end of its level and its id would no
    // longer be 28.
    auto level = db().getPersonajesLevel("LEVEL2");
    ASSERT_EQ(level.size(), 25u);
    EXPECT_EQ(level[2].name, "c2_3");
    EXPECT_EQ(level[2].tries, 1);
    EXPECT_EQ(db().getTotalPersonajes(), 225);
    EXPECT_FALSE(db().getPersonajeInfo("c2_3", 1).state == "completed");  // other version: no row
    EXPECT_EQ(db().getPersonajeInfo("c2_3", 1).clue1, "about c2_3");      // texts laid over all the same
}

TEST_F(TWDataBaseTest, golds_count_only_solved_first_attempts) {
    initDatabase();
    execOnFile("UPDATE personajes SET tries=1 WHERE id=1");                                  // one wrong answer
    execOnFile("UPDATE personajes SET tries=1, state='completed', points=100 WHERE id=2");   // gold
    execOnFile("UPDATE personajes SET tries=-1, state='completed', points=100 WHERE id=3");  // thunderbolt
    execOnFile("UPDATE personajes SET points=NULL WHERE id=4");
    // Row 1 has tries=1 but is unsolved and row 3 is solved with tries=-1, so row 2 is left as the
    // one gold. Completion counts rows 2 and 3, whatever their tries.
    EXPECT_EQ(db().getGoldsPerLevel(1), 1);
    EXPECT_EQ(db().getNumPersonajesCompletedByLevel("LEVEL1"), 2);
    EXPECT_EQ(db().getNumPersonajesCompletedByLevel("LEVEL10"), 0);
    // Rows 2 and 3 give 100 + 100 = 200, and the NULL points of row 4 add nothing. For LEVEL10,
    // which has no rows, an SQL sum would be NULL, and the method must turn that into 0.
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
    // The player table is dropped between the groups, so the second group's character write
    // succeeds and the player write after it fails. That order matters: with the failing write
    // first, there would be nothing to undo.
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

TEST_F(TWDataBaseTest, odd_levels_entries_are_stored_with_their_defaults_at_set_up_and_upgrade_alike) {
    std::string odd =
        "<level id=\"LEVEL2\">\n"
        "<char id=\"blue  knight\" label=\"the blue knight\" state=\"active\"><text id=\"clue1\">a</text>"
        "<text id=\"clue2\">b</text><text id=\"clue3\" word=\"3\"></text></char>\n"
        "<char id=\"versioned\" label=\"versioned\" state=\"active\" v=\"2\"><text id=\"clue1\">a</text>"
        "<text id=\"clue2\">b</text><text id=\"clue3\" word=\"1\"></text></char>\n"
        "<char id=\"noword\" label=\"noword\" state=\"active\"><text id=\"clue1\">a</text>"
        "<text id=\"clue2\">b</text><text id=\"clue3\"> Fixed hint </text></char>\n"
        "<char id=\"badword\" label=\"badword\" state=\"active\"><text id=\"clue1\">a</text>"
        "<text id=\"clue2\">b</text><text id=\"clue3\" word=\"x\"></text></char>\n"
        "<char id=\"bare\" label=\"bare\" state=\"completed\"/>\n";
    // Five odd entries and p6 to p25 make a full level of 25, so the totals below are 25 + 25 = 50
    // rows.
    for (int k = 6; k <= 25; ++k) {
        odd += "<char id=\"p" + std::to_string(k) + "\" label=\"p\" state=\"active\"/>\n";
    }
    odd += "</level>\n";
    struct Row {
        const char* name;
        const char* label;
        const char* clue1;
        const char* clue3_text;
        int clue3_word, version;
    };
    // The name loses its inner spaces while the label keeps them. A clue3 word that is absent or
    // not a number is stored as 0, and the text of clue3 is trimmed: " Fixed hint " becomes "Fixed
    // hint". The bare entry has no texts at all and gets empty ones.
    const std::vector<Row> rows = {
        {"blueknight", "the blue knight", "a", "", 3, 0},
        {"versioned", "versioned", "a", "", 1, 2},
        {"noword", "noword", "a", "Fixed hint", 0, 0},
        {"badword", "badword", "a", "", 0, 0},
        {"bare", "bare", "", "", 0, 0},
    };
    // The same entries reach the table by two routes: written with level 1 at a first set-up, or
    // appended to a save that was built with level 1 alone. The expected rows are shared, so the
    // two routes can't drift apart unnoticed, apart from the state checked at the end.
    for (bool upgrade : {false, true}) {
        SCOPED_TRACE(upgrade ? "upgrade" : "first set-up");
        std::filesystem::remove(dbPath());
        if (upgrade) {
            testsupport::registerLevelsFile(testsupport::fixtureLevel(1), testsupport::fixtureCharacters(1));
            restartApp();
            initDatabase();
        }
        testsupport::registerLevelsFile(testsupport::fixtureLevel(1) + odd, testsupport::fixtureCharacters(1));
        restartApp();
        initDatabase();
        auto stored = db().getPersonajes();
        ASSERT_EQ(stored.size(), 50u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = stored[25 + i];
            const auto& want = rows[i];
            EXPECT_EQ(row.getInt("id"), static_cast<std::int64_t>(26 + i));
            EXPECT_EQ(row.getText("name"), want.name);
            EXPECT_EQ(row.getText("label"), want.label);
            EXPECT_EQ(row.getText("level"), "LEVEL2");
            EXPECT_EQ(row.getText("clue1"), want.clue1);
            EXPECT_EQ(row.getText("clue3_text"), want.clue3_text);
            EXPECT_EQ(row.getInt("clue3_word", -9), want.clue3_word) << want.name;
            EXPECT_EQ(row.getInt("version", -9), want.version) << want.name;
            EXPECT_EQ(row.getInt("tries", -9), 0);
            EXPECT_EQ(row.getInt("points", -9), 0);
            EXPECT_EQ(row.getInt("spent_clues", -9), 0);
            // The fallback is true, so false can come from the stored value alone.
            EXPECT_FALSE(row.getBool("clue_letter", true));
        }
        // The set-up copies the entry's state; an added level always starts unsolved.
        EXPECT_EQ(stored[29].getText("state"), upgrade ? "active" : "completed");
        // The version the levels file reports finds the stored row.
        EXPECT_EQ(db().getPersonajeInfo("versioned", 2).id, "27");
    }
}

TEST_F(TWDataBaseTest, the_file_lives_in_the_app_folder_on_desktop_systems_and_in_private_storage_elsewhere) {
    struct Case {
        const char* os;
        bool appFolder;
    };
    // The folder is chosen from the system's name. Mac and Windows get the app folder; the others,
    // Linux included, get private storage.
    for (Case c : {Case{"Mac OS X 10.15", true}, Case{"Windows 10", true}, Case{"Linux 6.1", false},
                   Case{"Android 14", false}, Case{"iPhone OS 17", false}}) {
        SCOPED_TRACE(c.os);
        std::filesystem::remove_all(folder_ / "private");
        std::filesystem::remove_all(folder_ / "app");
        restartApp();
        // The location is set after the restart and before db() is first used, since the path is
        // already fixed when it is asked for two lines below.
        TWDataBase::setLocation({(folder_ / "private").string(), (folder_ / "app").string(), c.os});
        auto expected = folder_ / (c.appFolder ? "app" : "private") / "bz1.db";
        EXPECT_EQ(db().path(), expected.string());
        EXPECT_FALSE(std::filesystem::exists(expected)) << "nothing is opened before init";
        EXPECT_EQ(initDatabase(), 466);
        EXPECT_TRUE(std::filesystem::exists(expected));
        EXPECT_FALSE(std::filesystem::exists(folder_ / (c.appFolder ? "private" : "app") / "bz1.db"));
    }
}

TEST_F(TWDataBaseTest, rows_come_in_grid_order_whatever_plan_the_engine_picks) {
    initDatabase();
    // An index that would hand a level's rows out by name, backwards, to a read without an order.
    execOnFile("CREATE INDEX backwards ON personajes(level, name DESC, state, tries)");
    // The three are solved out of order, 25 before 3 before 14, and must come back as 3, 14, 25.
    // Neither the order of the writes nor that of the names would give this: as text, c2_14 and
    // c2_25 both sort before c2_3.
    for (int place : {25, 3, 14}) {
        auto c = db().getPersonajeInfo("c2_" + std::to_string(place), 0);
        c.state = "completed";
        c.tries = 1;
        db().updatePersonaje(c);
    }
    auto level = db().getPersonajesLevel("LEVEL2");
    ASSERT_EQ(level.size(), 25u);
    for (int place = 1; place <= 25; ++place) {
        EXPECT_EQ(level[static_cast<std::size_t>(place - 1)].name, "c2_" + std::to_string(place));
        EXPECT_EQ(level[static_cast<std::size_t>(place - 1)].id, std::to_string(25 + place));
    }
    auto solved = db().getPersonajesCompleted();
    ASSERT_EQ(solved.size(), 3u);
    EXPECT_EQ(solved[0].getText("name"), "c2_3");
    EXPECT_EQ(solved[2].getText("name"), "c2_25");
}

TEST_F(TWDataBaseTest, a_row_written_back_takes_the_texts_of_the_current_languages) {
    static const std::string french =
        "<data><char id=\"c1_2\" label=\"nom\"><text id=\"clue1\">au sujet de c1_2</text>"
        "<text id=\"clue2\">je suis c1_2</text><text id=\"clue3\">indice</text></char></data>";
    // add takes a bare pointer and a length, so the text is static and its bytes stay in place for
    // the whole run.
    engine::EmbeddedFiles::add(brellmoor::XMLDataModel::characterFile("fr"),
                               reinterpret_cast<const unsigned char*>(french.data()), french.size());
    restartApp();
    brellmoor::Lang::setDevice({"fr", {"fr-FR"}});
    initDatabase();
    auto c = db().getPersonajeInfo("c1_2", 0);
    EXPECT_EQ(c.clue1, "au sujet de c1_2");
    db().updatePersonaje(c);
    // Writing the character back stores the clue texts it was read with, so the row changes from
    // English to French. The label does not follow, although the French file offers "nom". Row 2
    // stands at index 1.
    auto row = db().getPersonajes()[1];
    EXPECT_EQ(row.getInt("id"), 2);
    EXPECT_EQ(row.getText("clue1"), "au sujet de c1_2");
    EXPECT_EQ(row.getText("clue2"), "je suis c1_2");
    EXPECT_EQ(row.getText("clue3_text"), "indice");
    EXPECT_EQ(row.getText("label"), "name c1_2") << "the names language stays English";
    EXPECT_EQ(row.getInt("tries", -9), 0);
    EXPECT_EQ(row.getInt("version", -9), 0);
    EXPECT_EQ(row.getInt("clue3_word", -9), 2);
    EXPECT_EQ(db().getTotalPersonajes(), 225);
}

TEST_F(TWDataBaseTest, a_whole_row_write_keeps_every_column_at_the_model_values) {
    initDatabase();
    // No id is set, yet the write must land on row 33 and leave one row. The values differ from
    // the first ones, and golds, silvers and bronzes (7, 6, 5) differ from each other, so a
    // swapped pair would show. Zero clues must stay zero and not fall back to 15.
    brellmoor::UserModel u;
    u.level = 4;
    u.levelCompleted = "2";
    u.punctuation = 1234;
    u.punctuationGC = 2345;
    u.state = "pausa";
    u.golds = 7;
    u.silvers = 6;
    u.bronzes = 5;
    u.time = 987654;
    u.firstPlayed = 11;
    u.tries = 12;
    u.stars = 3;
    u.clues = 0;
    u.lightningCounter = 1700000000;
    u.lightningVideoRewardUses = 2;
    u.soundOn = false;
    u.musicOn = false;
    u.isTutorialSeen = false;
    u.firstGPS = false;
    db().updateUser(u);
    auto r = db().getUser();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->id, "33");
    EXPECT_EQ(r->level, 4);
    EXPECT_EQ(r->levelCompleted, "2");
    EXPECT_EQ(r->punctuation, 1234);
    EXPECT_EQ(r->punctuationGC, 2345);
    EXPECT_EQ(r->state, "pausa");
    EXPECT_EQ(r->golds, 7);
    EXPECT_EQ(r->silvers, 6);
    EXPECT_EQ(r->bronzes, 5);
    EXPECT_EQ(r->time, 987654);
    EXPECT_EQ(r->firstPlayed, 11);
    EXPECT_EQ(r->tries, 12);
    EXPECT_EQ(r->stars, 3);
    EXPECT_EQ(r->clues, 0);
    EXPECT_EQ(r->lightningCounter, 1700000000);
    EXPECT_EQ(r->lightningVideoRewardUses, 2);
    EXPECT_FALSE(r->soundOn || r->musicOn || r->isTutorialSeen || r->firstGPS);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM usuario"), 1);
    EXPECT_EQ(scalar("SELECT typeof(level)='text' FROM usuario"), 1) << "the level column holds its text";
    execOnFile("UPDATE usuario SET soundOn=NULL, musicOn=NULL, isTutorialSeen=NULL, firstGPS=NULL");
    r = db().getUser();
    EXPECT_FALSE(r->soundOn || r->musicOn || r->isTutorialSeen || r->firstGPS) << "a NULL flag reads false";
}

TEST_F(TWDataBaseTest, the_achievements_row_takes_and_gives_back_all_26_statuses) {
    initDatabase();
    brellmoor::GameCenterAchievementsModel written;
    const auto& columns = brellmoor::GameCenterAchievementsModel::columns();
    // Even columns get one status and odd ones the other, so a value shifted by one column can't
    // go unseen.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        *written.field(columns[i]) = i % 2 ? "completado_offline" : "completado_gamecenter";
    }
    written.checkGC = true;
    db().updateGCAchievements(written);
    auto read = db().getAchievements();
    for (const auto& column : columns) EXPECT_EQ(*read.field(column), *written.field(column)) << column;
    EXPECT_FALSE(read.checkGC) << "checkGC is neither read nor written";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM gcachievements"), 1);
    EXPECT_EQ(scalar("SELECT id FROM gcachievements"), 33);
}

TEST_F(TWDataBaseTest, a_levels_file_with_a_short_level_is_not_taken_for_a_cut_short_set_up) {
    std::string shortLevel = testsupport::fixtureLevel(2);
    // The cut runs from the last character up to the closing tag, which stays, so level 2 is well
    // formed with 24 characters and the file has 25 + 24 = 49.
    shortLevel.erase(shortLevel.find("<char id=\"c2_25\""),
                     shortLevel.find("</level>") - shortLevel.find("<char id=\"c2_25\""));
    testsupport::registerLevelsFile(testsupport::fixtureLevel(1) + shortLevel,
                                    testsupport::fixtureCharacters(1) + testsupport::fixtureCharacters(2));
    restartApp();
    EXPECT_EQ(initDatabase(), 2 * (8 + 49));
    EXPECT_EQ(db().getTotalPersonajes(), 49);
    restartApp();
    // The start must compare the rows with the levels file and not with 25 for each level.
    // Otherwise 49 rows would look like an interrupted set-up, and every start would build the
    // save again; 10 and no aside file show that it doesn't.
    EXPECT_EQ(initDatabase(), 10);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(db().getTotalPersonajes(), 49);
}
