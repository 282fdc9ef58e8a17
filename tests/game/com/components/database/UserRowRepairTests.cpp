// The save takes every write: a lock held elsewhere is waited for, and a player table that lost
// its row or a column is mended at start from the solved characters, with one log line a repair.
#include "src/com/components/database/UserRowRepair.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/sql/SqlConnection.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/GameDataFixture.hpp"

using brellmoor::TWDataBase;
using brellmoor::User;

namespace {

// savedGame leaves a closed save whose player row agrees with its characters; a test then damages
// that row, starts again and compares. The expected totals are worked out from the characters
// savedGame marks as solved, so the two helpers have to change together.
class UserRowRepairTest : public testsupport::GameDataFixture {
protected:
    // A save with progress: 21 solved characters of level 1 (1 to 21: golds, then a silver and a
    // bronze), one of level 2, clues bought.
    void savedGame() {
        initDatabase();
        execOnFile(
            "UPDATE personajes SET state='completed', tries=1, points=100, time=1000 WHERE level='LEVEL1' AND id<=19;"
            "UPDATE personajes SET state='completed', tries=2, points=75, time=2000 WHERE id=20;"
            "UPDATE personajes SET state='completed', tries=3, points=50, time=3000 WHERE id=21;"
            "UPDATE personajes SET state='completed', tries=-1, points=100, time=0 WHERE id=26;"
            "UPDATE personajes SET tries=4 WHERE id=22;"
            "UPDATE usuario SET clues=40, level='2', punctuation=2125, golds=20, silvers=1, bronzes=1");
        restartApp();
    }
    // Counts lines, not occurrences: each comparison adds 0 or 1. The tests use it to show that a
    // repair is logged once.
    int linesWith(const std::string& text) const {
        int n = 0;
        for (const auto& line : logLines) n += line.find(text) != std::string::npos;
        return n;
    }
    // Points are 1900 + 75 + 50 + 100 = 2125 and time is 19000 + 2000 + 3000 = 24000. Golds are 19
    // plus the solved character with tries=-1, and the unsolved row 22 adds nothing. Clues can't
    // be worked out from characters, so the caller passes them.
    void expectTotals(double clues) {
        auto u = TWDataBase::getInstance().getUser();
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(u->id, "33");
        EXPECT_EQ(u->punctuation, 19 * 100 + 75 + 50 + 100);
        EXPECT_EQ(u->punctuationGC, 2125);
        EXPECT_EQ(u->golds, 20);
        EXPECT_EQ(u->silvers, 1);
        EXPECT_EQ(u->bronzes, 1);
        EXPECT_EQ(u->level, 2);
        EXPECT_EQ(u->time, 19000 + 5000);
        EXPECT_EQ(u->clues, clues);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM usuario"), 1);
    }
};

TEST_F(UserRowRepairTest, a_lost_player_row_is_made_again_from_the_solved_characters_once) {
    struct Case {
        const char* what;
        const char* change;
        const char* logged;
        double clues;  // kept from a row stored under another number
    };
    // A deleted row takes its bought clues with it, so they start again at 15. A row stored under
    // number 7 can still be read, so its 40 are kept.
    const std::vector<Case> cases = {
        {"missing", "DELETE FROM usuario", "the player row was missing", 15},
        {"under another number", "UPDATE usuario SET id=7", "the player row was not number 33", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove(e.path());
        restartApp();
        savedGame();
        execOnFile(c.change);
        logLines.clear();
        // The player object exists before the start, so the check on its points shows that it
        // takes over the repaired row.
        User::getInstance();
        EXPECT_EQ(initDatabase(), 10);
        EXPECT_EQ(linesWith(c.logged), 1);
        expectTotals(c.clues);
        EXPECT_EQ(User::getInstance().punctuation, 2125) << "the player plays on with the repaired row";
        TWDataBase::getInstance().updateUserProperty("clues", 3.0);
        EXPECT_EQ(scalar("SELECT clues FROM usuario WHERE id=33"), 3) << "later writes land again";
        restartApp();
        logLines.clear();
        initDatabase();
        EXPECT_EQ(linesWith("[DB]"), 0) << "a mended save needs no second repair";
    }
}

TEST_F(UserRowRepairTest, a_missing_column_is_added_with_its_first_value_and_the_row_is_read) {
    struct Case {
        const char* column;
        double clues, punctuation;
    };
    // A lost clues column comes back with its first value of 15. Lost points are worked out again
    // from the solved characters, giving 2125 and not 0. The other values in the row stay, such as
    // the 40 clues in the last two cases.
    const std::vector<Case> cases = {{"clues", 15, 2125}, {"punctuation", 40, 2125}, {"firstGPS", 40, 2125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove(e.path());
        restartApp();
        savedGame();
        execOnFile(std::string("ALTER TABLE usuario DROP COLUMN ") + c.column);
        logLines.clear();
        User::getInstance();
        EXPECT_EQ(initDatabase(), 10);
        EXPECT_EQ(linesWith(std::string("had no column ") + c.column), 1);
        EXPECT_TRUE(asideFiles().empty());
        auto u = TWDataBase::getInstance().getUser();
        ASSERT_TRUE(u.has_value());
        EXPECT_EQ(u->clues, c.clues);
        EXPECT_EQ(u->punctuation, c.punctuation);
        EXPECT_TRUE(u->firstGPS);
        EXPECT_EQ(User::getInstance().clues, c.clues);
        restartApp();
        logLines.clear();
        initDatabase();
        EXPECT_EQ(linesWith("[DB]"), 0);
    }
}

TEST_F(UserRowRepairTest, a_write_waits_for_a_lock_held_by_another_program) {
    User::getInstance();
    initDatabase();
    engine::SqlConnection other(dbPath().string(), engine::SqlOpenMode::ReadWrite);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without writing anything. The thread
    // gives it up after 200 ms, so the player's write below starts while the lock is held and has
    // to wait.
    other.exec("BEGIN IMMEDIATE");
    std::thread backup([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.exec("ROLLBACK");
    });
    logLines.clear();
    User::getInstance().updatePunctuation(1, 100, false);
    // The thread uses the local connection, so it must end before the test does. Joining it also
    // means that the lock is gone before the result is read.
    backup.join();
    // The text after the check is evaluated on failure alone, so front() isn't called on an empty
    // list.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuation, 100);
}

}  // namespace
