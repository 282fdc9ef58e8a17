// The statements the database sends: their exact text, their parameters and their transactions.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "src/com/commands/DatabaseCommand.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tests/game/support/StatementTrace.hpp"

using brellmoor::TWDataBase;
using Statements = testsupport::StatementTrace::Statements;
using testsupport::StatementTrace;

namespace {

// clang-format off
const std::string kInfo =
    "CREATE  TABLE IF NOT EXISTS info (version INTEGER)";
// The tests compare whole strings, so the double space after CREATE and the missing spaces after
// commas are part of what is checked. In SQLite an INTEGER PRIMARY KEY is filled in when a write
// leaves it out, which kInsert relies on.
const std::string kPersonajes =
    "CREATE  TABLE IF NOT EXISTS personajes (id INTEGER PRIMARY KEY,name TEXT,label TEXT,level TEXT,state TEXT,clue1 TEXT,clue2 TEXT,clue3_word INTEGER,clue3_text TEXT,tries INTEGER,time INTEGER,spent_clues INTEGER,clue_letter BOOLEAN,points INTEGER,version INTEGER)";
const std::string kIndex =
    "CREATE INDEX IF NOT EXISTS idxPersonajesById ON personajes(id)";
// The index is not UNIQUE, so several rows may share a name and differ only in version, or even
// repeat both. The lookups by name sort by version for that reason.
const std::string kNameIndex = "CREATE INDEX IF NOT EXISTS idxPersonajesByName ON personajes(name, version)";
const std::string kUsuario =
    "CREATE  TABLE IF NOT EXISTS usuario (id INTEGER PRIMARY KEY,level TEXT,levelCompleted TEXT,punctuation INTEGER,punctuationGC INTEGER,state TEXT,golds INTEGER,silvers INTEGER,bronzes INTEGER,time INTEGER,firstPlayed INTEGER,tries INTEGER,stars INTEGER,clues INTEGER,lightningCounter INTEGER,lightningVideoRewardUses INTEGER,soundOn BOOLEAN,musicOn BOOLEAN,isTutorialSeen BOOLEAN,firstGPS BOOLEAN)";
const std::string kAchievements =
    "CREATE  TABLE IF NOT EXISTS gcachievements (id INTEGER PRIMARY KEY,achi_1st_pixel TEXT,achi_1st_gold TEXT,achi_level_1 TEXT,achi_level_1_all_golds TEXT,achi_level_2 TEXT,achi_level_2_all_golds TEXT,achi_level_3 TEXT,achi_level_3_all_golds TEXT,achi_level_4 TEXT,achi_level_4_all_golds TEXT,achi_level_5 TEXT,achi_level_5_all_golds TEXT,achi_level_6 TEXT,achi_level_6_all_golds TEXT,achi_level_7 TEXT,achi_level_7_all_golds TEXT,achi_level_8 TEXT,achi_level_8_all_golds TEXT,achi_level_9 TEXT,achi_level_9_all_golds TEXT,achi_all_golds_level TEXT,achi_1st_pixel_perfect TEXT,achi_game_completed TEXT,achi_30minutes_playing TEXT,achi_hi_quendra TEXT,achi_perfect_9 TEXT)";
// The uneven spacing is literal: there is no space between "punctuation," and "punctuationGC",
// none before VALUES, and one at the very end. Tidying any of it here without the same change in
// the sender makes the first test fail.
const std::string kInitUser =
    "REPLACE INTO usuario (id, level, levelCompleted, punctuation,punctuationGC, state, golds, silvers, bronzes, time, firstPlayed, tries, stars, clues, lightningCounter, lightningVideoRewardUses, soundOn, musicOn, isTutorialSeen, firstGPS)VALUES (:id, :level, :levelCompleted, :punctuation,:punctuationGC, :state, :golds, :silvers, :bronzes, :time, :firstPlayed, :tries, :stars, :clues, :lightningCounter, :lightningVideoRewardUses, :soundOn, :musicOn, :isTutorialSeen, :firstGPS) ";
const std::string kInitInfo =
    "REPLACE INTO info (version)VALUES (:version) ";
// No id is named, so SQLite assigns one and REPLACE finds no row to conflict with: sending the
// same character twice would add a second row.
const std::string kInsert =
    "REPLACE INTO personajes (name, label, level, state, clue1, clue2, clue3_word, clue3_text, tries, time,spent_clues, clue_letter, points, version) VALUES (:name, :label, :level, :state,:clue1, :clue2, :clue3_word, :clue3_text, :tries, :time,:spent_clues, :clue_letter, :points, :version) ";
// Here the id is named, so REPLACE drops the row with that id and writes a new one. Every column
// is listed because one left out would fall back to NULL.
const std::string kUpdatePersonaje =
    "REPLACE INTO personajes (id, name, label, level, state, clue1, clue2, clue3_word, clue3_text, tries, time, spent_clues, clue_letter, points, version)VALUES (:id, :name, :label, :level, :state, :clue1, :clue2, :clue3_word, :clue3_text, :tries, :time,:spent_clues, :clue_letter, :points, :version) ";
// clang-format on

Statements schemaSteps() { return {kInfo, kPersonajes, kIndex, kNameIndex, kUsuario, kAchievements}; }

// A write counts as its own transaction only if its BEGIN and COMMIT stand directly around it, so
// each write adds three entries to a trace.
Statements oneWrite(const std::string& statement) { return {"BEGIN", statement, "COMMIT"}; }

// Collects the bound parameters in the order they stand, colon included and repeats kept. "VALUES
// (:id, :level) " gives {":id", ":level"}, whatever the spacing between them.
Statements parameterNames(const std::string& statement) {
    Statements names;
    // The cast is needed because std::isalnum has undefined behaviour for a negative char, which a
    // non-ASCII byte can be.
    auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = 0; i < statement.size(); ++i) {
        if (statement[i] != ':') continue;
        std::size_t end = i + 1;
        while (end < statement.size() && isNameChar(statement[end])) ++end;
        // A colon with no name character after it leaves end at i + 1 and adds nothing.
        if (end > i + 1) names.push_back(statement.substr(i, end - i));
        // Steps back by one because the loop's ++i follows; the next character looked at is the
        // one that ended the name, so a colon there still starts a new name.
        i = end - 1;
    }
    return names;
}

class TWDataBaseStatementsTest : public testsupport::GameDataFixture {
protected:
    TWDataBase& db() { return TWDataBase::getInstance(); }
    // Runs the start of the database with a trace of its set-up steps; returns what they sent.
    Statements traceStart() {
        brellmoor::DatabaseCommand command;
        StatementTrace trace;
        // Only statements sent within these frames reach the result; a start that needed more of
        // them would give a list that is too short.
        runFrames(500);
        return trace.take();
    }
};

}  // namespace

// The expected order is six schema steps, then the player, the version and the achievements in
// three transactions, then one transaction for each character.
TEST_F(TWDataBaseStatementsTest, a_new_file_is_made_with_these_statements_each_write_its_own_transaction) {
    Statements sent = traceStart();
    Statements expected = schemaSteps();
    for (const auto& w : {oneWrite(kInitUser), oneWrite(kInitInfo)})
        expected.insert(expected.end(), w.begin(), w.end());
    // Guards the indexing below: 6 schema steps and 2 writes of 3 entries make 12, and the
    // achievements transaction takes entries 12 to 14.
    ASSERT_GE(sent.size(), expected.size() + 3);
    EXPECT_EQ(Statements(sent.begin(), sent.begin() + static_cast<long>(expected.size())), expected);
    const std::string& achievements = sent[expected.size() + 1];
    Statements names = {":id"};
    // The names come from the model, so a new achievement column changes this expectation by
    // itself, while the table text in kAchievements has to be edited by hand.
    for (const auto& column : brellmoor::GameCenterAchievementsModel::columns()) names.push_back(":" + column);
    EXPECT_EQ(parameterNames(achievements), names);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(achievements.rfind("REPLACE INTO gcachievements (id, achi_1st_pixel, ", 0), 0u) << achievements;
    EXPECT_EQ(sent[expected.size()], "BEGIN");
    EXPECT_EQ(sent[expected.size() + 2], "COMMIT");
    Statements inserts(sent.begin() + static_cast<long>(expected.size()) + 3, sent.end());
    // An assertion that stops the test, since the loop below takes three entries at a time and
    // would run past the end if the count were not a multiple of three. 225 characters give 675
    // entries.
    ASSERT_EQ(inserts.size(), 225u * 3);
    for (std::size_t i = 0; i < inserts.size(); i += 3) {
        EXPECT_EQ(Statements(inserts.begin() + static_cast<long>(i), inserts.begin() + static_cast<long>(i) + 3),
                  oneWrite(kInsert));
    }
}

// The starts build on each other: the second one stores the new version, and only because of that
// does the third find nothing to write.
TEST_F(TWDataBaseStatementsTest, the_second_start_upgrades_the_version_and_the_third_writes_nothing) {
    initDatabase();
    restartApp();
    Statements second = schemaSteps();
    // The update names the stored version in its WHERE clause, and no character row is written
    // during this upgrade.
    for (const char* s : {"SELECT version FROM info", "SELECT DISTINCT level FROM personajes", "BEGIN",
                          "UPDATE info SET version=:version WHERE version=:stored", "COMMIT"}) {
        second.push_back(s);
    }
    // Then the player table is checked for a lost column or row; a whole one needs no write.
    const Statements playerCheck = {"PRAGMA table_info(usuario)", "SELECT COUNT(*) AS n FROM usuario WHERE id = :id"};
    second.insert(second.end(), playerCheck.begin(), playerCheck.end());
    EXPECT_EQ(traceStart(), second);
    restartApp();
    // The schema steps are sent on every start, as IF NOT EXISTS makes them harmless to repeat.
    // The level query and the transaction are gone.
    Statements third = schemaSteps();
    third.push_back("SELECT version FROM info");
    third.insert(third.end(), playerCheck.begin(), playerCheck.end());
    EXPECT_EQ(traceStart(), third);
}

TEST_F(TWDataBaseStatementsTest, each_row_operation_sends_its_statement) {
    initDatabase();
    // Read before the trace exists, so its SELECT does not show up in the first case.
    auto model = db().getPersonajeInfo("c1_2", 0);
    brellmoor::UserModel user;
    brellmoor::GameCenterAchievementsModel achievements;
    struct Case {
        const char* name;
        std::function<void()> call;
        Statements sent;
    };
    // The lambdas capture by reference, so model, user and achievements must outlive this list.
    // Values are bound rather than written into the text, except for fixed ones such as tries=1
    // and id = 33.
    const std::vector<Case> cases = {
        {"getPersonajes", [&] { db().getPersonajes(); }, {"SELECT * FROM personajes ORDER BY id"}},
        {"getTotalPersonajes", [&] { db().getTotalPersonajes(); }, {"SELECT * FROM personajes ORDER BY id"}},
        {"getPersonajesCompleted",
         [&] { db().getPersonajesCompleted(); },
         {"SELECT * FROM personajes WHERE state=:state ORDER BY id"}},
        {"getNumPersonajesCompletedByLevel",
         [&] { db().getNumPersonajesCompletedByLevel("LEVEL1"); },
         {"SELECT * FROM personajes WHERE state=:state AND level=:level ORDER BY id"}},
        {"getPersonajesLevel",
         [&] { db().getPersonajesLevel("LEVEL1"); },
         {"SELECT * FROM personajes WHERE level=:level ORDER BY id"}},
        {"getGoldsPerLevel",
         [&] { db().getGoldsPerLevel(1); },
         {"SELECT * FROM personajes WHERE level=:level AND tries=1 AND state=:state ORDER BY id"}},
        {"getLevelPunctuation",
         [&] { db().getLevelPunctuation("LEVEL1"); },
         {"SELECT * FROM personajes WHERE level=:level ORDER BY id"}},
        // The row of the version asked for first, else the character's row of another version.
        {"getPersonajeInfo",
         [&] { db().getPersonajeInfo("c1_1", 0); },
         {"SELECT * FROM personajes WHERE name=:name ORDER BY version=:version DESC, id"}},
        {"isPersonajeSolved",
         [&] { db().isPersonajeSolved("c1_1", 0); },
         {"SELECT * FROM personajes WHERE name=:name ORDER BY version=:version DESC, id"}},
        {"updatePersonaje", [&] { db().updatePersonaje(model); }, oneWrite(kUpdatePersonaje)},
        {"getUser", [&] { db().getUser(); }, {"SELECT * FROM usuario ORDER BY id"}},
        {"updateUserProperty", [&] { db().updateUserProperty("lightningCounter", 5.0); },
         oneWrite("UPDATE usuario SET lightningCounter = :value WHERE id = 33")},
        {"getAchievements", [&] { db().getAchievements(); }, {"SELECT * FROM gcachievements ORDER BY id"}},
    };
    StatementTrace trace;
    for (const auto& c : cases) {
        c.call();
        // The comparison relies on take() emptying the trace, so that each case sees only its own
        // statements. A call that sent an extra query would fail here under its name.
        EXPECT_EQ(trace.take(), c.sent) << c.name;
    }
    // The two whole-row writes name every column, in table order, each bound by its own name.
    struct Write {
        const char* name;
        std::function<void()> call;
        Statements parameters;
    };
    // Must follow the column order of kUsuario, as the order is compared too.
    Statements userColumns = {":id",
                              ":level",
                              ":levelCompleted",
                              ":punctuation",
                              ":punctuationGC",
                              ":state",
                              ":golds",
                              ":silvers",
                              ":bronzes",
                              ":time",
                              ":firstPlayed",
                              ":tries",
                              ":stars",
                              ":clues",
                              ":lightningCounter",
                              ":lightningVideoRewardUses",
                              ":soundOn",
                              ":musicOn",
                              ":isTutorialSeen",
                              ":firstGPS"};
    // The model's columns() does not include the id, so it is put in front by hand.
    Statements achievementColumns = {":id"};
    for (const auto& column : brellmoor::GameCenterAchievementsModel::columns())
        achievementColumns.push_back(":" + column);
    for (const auto& w :
         {Write{"updateUser", [&] { db().updateUser(user); }, userColumns},
          Write{"updateGCAchievements", [&] { db().updateGCAchievements(achievements); }, achievementColumns}}) {
        w.call();
        Statements sent = trace.take();
        ASSERT_EQ(sent.size(), 3u) << w.name;
        EXPECT_EQ(sent.front(), "BEGIN");
        EXPECT_EQ(sent.back(), "COMMIT");
        Statements columns;
        // Drops the colon, turning ":level" into "level".
        for (const auto& p : w.parameters) columns.push_back(p.substr(1));
        std::string names;
        // The separator goes before every name but the first, giving "id, level, levelCompleted".
        for (const auto& c : columns) names += (names.empty() ? "" : ", ") + c;
        // Expects a comma and a space between all names, so the text of kInitUser would not pass:
        // the player's whole-row update is spaced differently from the first insert.
        EXPECT_NE(sent[1].find("(" + names + ")VALUES"), std::string::npos) << sent[1];
        EXPECT_EQ(parameterNames(sent[1]), w.parameters) << w.name;
    }
}
