// The save survives what happens to phones: bad files at start, the app killed at any moment, writes that fail.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "engine/time/Time.hpp"
#include "src/com/commands/DatabaseCommand.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tests/game/support/SaveKillPoint.hpp"
#include "tests/game/support/SaveRefusal.hpp"
#include "tests/support/ChildCase.hpp"

using brellmoor::TWDataBase;
using brellmoor::User;
using testsupport::ChildCase;
using testsupport::killAtCommit;

namespace {

// Puts the save file through damage, locks, refused reads and writes, and sudden kills, then
// checks that the game starts again with a complete save or runs without one. The parent tests
// prepare a folder, restart the app, count the frames of the set-up and inspect the file through
// connections of their own. Kills happen in a child process that runs another test of the same
// fixture on the handed folder and ends by SIGKILL. Byte copies of the file let a case start from
// a known state and show whether an old file was left as it was.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes on return, so the bytes are written out
// before the next start reads them.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The calls that every_call_that_returned_before_a_kill_is_stored kills a game among, in their order.
const std::vector<std::function<void()>>& callsToKill() {
    // The order is part of the contract: the child reports how many calls returned, and the parent
    // uses that number as an index into its table of expected states. A call added or moved here
    // needs the same change there.
    static const std::vector<std::function<void()>> calls = {
        [] { User::getInstance().updatePunctuation(1, 100, false); },
        [] { User::getInstance().consumeClue("c1_1"); },
        [] { TWDataBase::getInstance().updateUserProperty("lightningCounter", 1234.0); },
        [] { User::getInstance().updatePunctuation(2, 75, false); },
        [] { User::getInstance().consumeClue("c1_1"); },
        [] { TWDataBase::getInstance().updateUserProperty("firstGPS", false); },
    };
    return calls;
}

class TWDataBaseRecoveryTest : public testsupport::GameDataFixture {
protected:
    TWDataBase& db() { return TWDataBase::getInstance(); }

    // A finished save with one solved character, as the bytes of its file.
    std::string savedGame() {
        // The character with id 7 is marked as solved so that a test can tell a save that was kept
        // from one that was made anew. The app restarts before the bytes are read, so they are not
        // taken in the middle of a run.
        initDatabase();
        execOnFile("UPDATE personajes SET state='completed', tries=1, points=100 WHERE id=7");
        restartApp();
        return bytesOf(dbPath());
    }

    // The file is whole and holds a complete save that the game can play on.
    void expectWorkingSave() {
        // Opened read-only, so the check itself can neither create a missing file nor change the
        // one under test.
        engine::SqlConnection c(dbPath().string(), engine::SqlOpenMode::ReadOnly);
        auto check = c.prepare("PRAGMA integrity_check");
        EXPECT_EQ(check.first()->columns().front().second.toText(), "ok");
        // Nine levels of 25 characters make 225. The single rows for the player, the achievements
        // and the version show that the set-up went through to its end and did not run twice.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes"), 225);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM usuario WHERE id=33"), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM gcachievements WHERE id=33"), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM info"), 1);
    }
};

}  // namespace

TEST_F(TWDataBaseRecoveryTest, every_bad_file_at_start_ends_in_a_working_save_and_the_old_file_is_kept) {
    const std::string saved = savedGame();
    std::string random(4096, '\0');
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 noise(7);
    for (auto& b : random) b = static_cast<char>(noise());
    struct Case {
        const char* name;
        std::string file;  // the bytes at start; empty with `exists` false means no file
        bool exists;
        bool keptAside;
        std::string journal;  // a leftover "-journal" next to it, when not empty
        int frames;           // frames until the database is ready
    };
    // A full set-up takes 466 frames and a start on a good save takes 10, so the frame count alone
    // tells whether the save was rebuilt. The header-only case keeps 100 bytes, the length of the
    // header of an SQLite file. Random bytes are no valid journal, so the good save beside them
    // must keep its progress.
    const std::vector<Case> cases = {
        {"missing", "", false, false, "", 466},
        {"zero bytes", "", true, true, "", 466},
        {"random bytes", random, true, true, "", 466},
        {"truncated", saved.substr(0, saved.size() / 2), true, true, "", 466},
        {"header only", saved.substr(0, 100), true, true, "", 466},
        {"leftover journal beside a good save", saved, true, false, random, 10},
        {"leftover journal and no save", "", false, false, random, 466},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files put aside by the previous case would otherwise be counted in this one.
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove(e.path());
        if (c.exists) writeBytes(dbPath(), c.file);
        if (!c.journal.empty()) writeBytes(dbPath().string() + "-journal", c.journal);
        restartApp();
        logLines.clear();
        EXPECT_EQ(initDatabase(), c.frames);
        expectWorkingSave();
        auto aside = asideFiles();
        // An assertion that stops the test, because front() below needs at least one file.
        ASSERT_EQ(aside.size(), c.keptAside ? 1u : 0u);
        int namingLines = 0;
        // Adds 1 for each log line that names the file put aside; such a move must be logged once,
        // and not at all when nothing was moved.
        for (const auto& line : logLines) namingLines += line.find("bz1.db.broken-") != std::string::npos;
        if (c.keptAside) {
            EXPECT_EQ(bytesOf(aside.front()), c.file) << "the old file is kept as it was";
            EXPECT_EQ(namingLines, 1);
        } else {
            EXPECT_EQ(namingLines, 0);
        }
        if (c.frames == 10) {
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes WHERE state='completed'"), 1) << "progress is kept";
        }
    }
}

TEST_F(TWDataBaseRecoveryTest, a_file_that_is_locked_elsewhere_is_never_put_aside) {
    const std::string saved = savedGame();
    engine::SqlConnection other(dbPath().string(), engine::SqlOpenMode::ReadWrite);
    // An exclusive lock keeps the game from even reading the file. That must not be mistaken for
    // damage, or a healthy save would be moved away because another program was using it.
    other.exec("BEGIN EXCLUSIVE");
    initDatabase();
    EXPECT_TRUE(asideFiles().empty());
    other.exec("ROLLBACK");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes WHERE state='completed'"), 1);
    restartApp();
    // With the lock gone, the next start is the short one of 10 frames, so the same file is in use
    // and its solved character still counts.
    EXPECT_EQ(initDatabase(), 10);
    EXPECT_EQ(db().getNumPersonajesCompletedByLevel("LEVEL1"), 1);
}

TEST_F(TWDataBaseRecoveryTest, a_set_up_killed_at_any_point_is_finished_at_the_next_start) {
    struct KillPoint {
        const char* name;
        int frame;   // kill after this many frames; 0 when killed at a commit
        // Commits 1 to 3 are the player, version and achievement rows, and each character has one
        // of its own after that. Commit 4 is therefore the first character and 3 + 225 = 228 the
        // last.
        int commit;  // kill inside this commit
    };
    // clang-format off
    const std::vector<KillPoint> points = {
        {"first frame", 1, 0},           {"after the first table", 2, 0},     {"after the tables", 9, 0},
        {"inside the player row", 0, 1}, {"inside the version row", 0, 2}, {"inside the achievements", 0, 3},
        {"after the first rows", 16, 0}, {"inside the first character", 0, 4}, {"mid characters", 0, 120},
        {"inside the last character", 0, 228}, {"a frame before the end", 465, 0}, {"after the end", 466, 0},
    };
    // clang-format on
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove(e.path());
        restartApp();
        // The kill has to hit a separate process, or it would end the test run itself. The child
        // receives the folder so that it works on the same file as its parent.
        ChildCase::run(
            "TWDataBaseRecoveryTest.one_set_up_killed_at_a_point",
            {{"folder", folder_.string()}, {"frame", std::to_string(p.frame)}, {"commit", std::to_string(p.commit)}});
        restartApp();
        // A kill in the very first frames may come before there is a file.
        if (std::filesystem::exists(dbPath())) {
            // Opened for writing because a kill inside a commit can leave a journal behind, and
            // SQLite has to roll it back into the file before it can be read.
            engine::SqlConnection c(dbPath().string(), engine::SqlOpenMode::ReadWrite);
            auto check = c.prepare("PRAGMA integrity_check");
            EXPECT_EQ(check.first()->columns().front().second.toText(), "ok");
        }
        // The number of frames depends on how far the killed run came, so it is only required to
        // be above zero.
        EXPECT_GT(initDatabase(), 0);
        expectWorkingSave();
        auto rows = db().getPersonajes();
        ASSERT_EQ(rows.size(), 225u);
        // Together with the count of 225, the first and last names show that the rows were
        // completed in grid order and not started over behind the old ones.
        EXPECT_EQ(rows.front().getText("name"), "c1_1");
        EXPECT_EQ(rows.back().getText("name"), "c9_25");
    }
}

// One set-up of the table above, run only as its child: killed after the frames or inside the commit it is given.
TEST_F(TWDataBaseRecoveryTest, one_set_up_killed_at_a_point) {
    if (!ChildCase::isChild())
        GTEST_SKIP() << "runs only as a child of a_set_up_killed_at_any_point_is_finished_at_the_next_start";
    restartOnHandedFolder();
    const int frame = ChildCase::number("frame"), commit = ChildCase::number("commit");
    brellmoor::DatabaseCommand command;
    // Armed before the first frame runs, so commit 1 is the first commit of the set-up.
    if (commit > 0) killAtCommit(commit);
    // 2000 frames are far more than the 466 of a full set-up, so a kill at a commit comes before
    // they run out.
    runFrames(frame > 0 ? frame : 2000);
    // SIGKILL cannot be caught: no destructor runs and nothing is closed or written out on the
    // way, as when a phone ends the app.
    raise(SIGKILL);
}

TEST_F(TWDataBaseRecoveryTest, every_call_that_returned_before_a_kill_is_stored) {
    initDatabase();
    restartApp();
    const std::string start = bytesOf(dbPath());
    struct State {
        double punctuation, golds, silvers, clues, spent, lightningCounter;
        bool firstGPS;
    };
    // What the save holds once each of the calls has returned.
    const auto& calls = callsToKill();
    // The index is the number of calls that returned, so six calls need seven states. 100 points
    // bring a gold and 75 more a silver, making 175; each clue used takes clues from 15 to 14 to
    // 13 and raises spent by one; the last call only clears firstGPS.
    const std::vector<State> after = {
        {0, 0, 0, 15, 0, 0, true},       {100, 1, 0, 15, 0, 0, true},    {100, 1, 0, 14, 1, 0, true},
        {100, 1, 0, 14, 1, 1234, true},  {175, 1, 1, 14, 1, 1234, true}, {175, 1, 1, 13, 2, 1234, true},
        {175, 1, 1, 13, 2, 1234, false},
    };
    struct KillPoint {
        int afterCall;  // kill once this many calls have returned; -1 when killed at a commit
        int commit;     // kill inside this commit, before it lands
    };
    std::vector<KillPoint> points;
    // Runs up to and including the number of calls: 0 kills before the first call and 6 after the
    // last. With the six commits below that makes 13 children.
    for (int k = 0; k <= static_cast<int>(calls.size()); ++k) points.push_back({k, 0});
    for (int m = 1; m <= static_cast<int>(calls.size()); ++m) points.push_back({-1, m});
    for (const auto& p : points) {
        SCOPED_TRACE("after call " + std::to_string(p.afterCall) + ", commit " + std::to_string(p.commit));
        // A journal left by the previous kill belongs to the previous contents. If it stayed,
        // SQLite could roll it back into the fresh copy and spoil the starting state.
        std::filesystem::remove(dbPath().string() + "-journal");
        writeBytes(dbPath(), start);
        restartApp();
        std::string last = ChildCase::run("TWDataBaseRecoveryTest.one_run_of_the_calls_killed",
                                          {{"folder", folder_.string()},
                                           {"afterCall", std::to_string(p.afterCall)},
                                           {"commit", std::to_string(p.commit)}});
        // The child's last report is the number of calls that returned; an empty text means that
        // it was killed before the first one did.
        std::size_t returned = last.empty() ? 0 : std::stoul(last);
        if (p.afterCall >= 0) {
            EXPECT_EQ(returned, static_cast<std::size_t>(p.afterCall));
        }
        restartApp();
        EXPECT_GT(initDatabase(), 0);
        expectWorkingSave();
        // A call killed inside its commit has not returned, so the state expected is the one
        // before it: nothing of an unfinished call may be visible.
        const State& want = after[returned];
        auto user = db().getUser();
        ASSERT_TRUE(user.has_value());
        EXPECT_EQ(user->punctuation, want.punctuation);
        EXPECT_EQ(user->golds, want.golds);
        EXPECT_EQ(user->silvers, want.silvers);
        EXPECT_EQ(user->clues, want.clues);
        EXPECT_EQ(user->lightningCounter, want.lightningCounter);
        EXPECT_EQ(user->firstGPS, want.firstGPS);
        EXPECT_EQ(db().getPersonajeInfo("c1_1", 0).spent_clues, want.spent);
    }
}

// One run of the calls above, run only as its child: each call that returns is reported; killed before the call or
// inside the commit it is given.
TEST_F(TWDataBaseRecoveryTest, one_run_of_the_calls_killed) {
    if (!ChildCase::isChild())
        GTEST_SKIP() << "runs only as a child of every_call_that_returned_before_a_kill_is_stored";
    restartOnHandedFolder();
    const int afterCall = ChildCase::number("afterCall"), commit = ChildCase::number("commit");
    User::getInstance();
    initDatabase();
    User::getInstance().currentGridNum = 1;
    User::getInstance().currentCharacterGridNumber = 1;
    // Armed after initDatabase(), so that the commits of the start are not counted and commit 1
    // belongs to the calls.
    if (commit > 0) killAtCommit(commit);
    const auto& calls = callsToKill();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Tested before the call, so afterCall = 2 stops with the calls at index 0 and 1 done.
        if (static_cast<int>(i) == afterCall) raise(SIGKILL);
        calls[i]();
        // Reported only once the call is back. Reporting earlier would promise the parent a write
        // that may not have landed.
        ChildCase::report(std::to_string(i + 1));
    }
    // Reached when afterCall equals the number of calls, which no index in the loop matches.
    raise(SIGKILL);
}

TEST_F(TWDataBaseRecoveryTest, failing_writes_are_logged_and_the_next_whole_row_write_stores_the_current_state) {
    User::getInstance();
    initDatabase();
    engine::SqlConnection other(dbPath().string(), engine::SqlOpenMode::ReadWrite);
    other.exec("BEGIN IMMEDIATE");  // as good as a full disk for the game: reads work, no write lands
    logLines.clear();
    // In memory the player gets the points and the gold even though the row cannot be written. The
    // next write that succeeds carries the whole row, so nothing of this call is lost in the end.
    User::getInstance().updatePunctuation(1, 100, false);
    db().updateUserProperty("firstGPS", false);
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("updateUser failed"), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("database is locked"), std::string::npos) << "SQLite's own message";
    EXPECT_NE(logLines[1].find("updateUserProperty firstGPS failed"), std::string::npos) << logLines[1];
    other.exec("ROLLBACK");
    // The file still has the old value, while the player in memory already holds 100.
    EXPECT_EQ(db().getUser()->punctuation, 0);
    User::getInstance().updatePunctuation(2, 75, false);
    auto stored = db().getUser();
    // 100 from the refused write plus 75 from this one. The gold and the cleared firstGPS below
    // come from the refused writes too.
    EXPECT_EQ(stored->punctuation, 175);
    EXPECT_EQ(stored->golds, 1);
    EXPECT_EQ(stored->silvers, 1);
    EXPECT_FALSE(stored->firstGPS);
}

TEST_F(TWDataBaseRecoveryTest, an_upgrade_that_fails_midway_leaves_the_save_as_it_was_and_runs_again) {
    // Starts with six levels, 6 * 25 = 150 characters. Registering nine later makes the next start
    // see three levels to add.
    testsupport::registerLevelsFixture(6);
    initDatabase();
    // Writes of level 8 fail as on a full disk.
    execOnFile(
        "CREATE TRIGGER full_disk BEFORE INSERT ON personajes WHEN NEW.level='LEVEL8' "
        "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    testsupport::registerLevelsFixture(9);
    restartApp();
    logLines.clear();
    EXPECT_EQ(initDatabase(), 10);
    // Level 7 comes before the refused level 8, so a count of 150 shows that its rows were undone
    // as well. Had they stayed, the count would be 175.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes"), 150) << "no level of the upgrade is kept alone";
    EXPECT_EQ(scalar("SELECT version FROM info"), 1);
    bool logged = false;
    for (const auto& line : logLines) logged |= line.find("database or disk is full") != std::string::npos;
    EXPECT_TRUE(logged);
    execOnFile("DROP TRIGGER full_disk");
    restartApp();
    EXPECT_EQ(initDatabase(), 10);
    // The upgrade is tried again because the stored version stayed at 1; it now adds the 75
    // missing characters and sets the version to 3.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes"), 225);
    EXPECT_EQ(scalar("SELECT version FROM info"), 3);
}

TEST_F(TWDataBaseRecoveryTest, a_file_put_aside_never_takes_the_place_of_one_put_aside_before) {
    std::int64_t now = engine::Time::wallSeconds();
    std::vector<std::filesystem::path> earlier;
    // The name of a file put aside ends in the time in seconds. Taking the names of this second
    // and the next two makes a clash certain as long as the start reaches that point within that
    // time.
    for (std::int64_t t = now; t <= now + 2; ++t) {
        earlier.push_back(dbPath().string() + ".broken-" + std::to_string(t));
        writeBytes(earlier.back(), "earlier " + std::to_string(t));
    }
    writeBytes(dbPath(), "not a database either, but a different one");
    EXPECT_EQ(initDatabase(), 466);
    for (const auto& file : earlier) {
        // The digits after the last hyphen are the second that was written into the file, so each
        // earlier file proves that it was not overwritten.
        EXPECT_EQ(bytesOf(file), "earlier " + file.string().substr(file.string().rfind('-') + 1));
    }
    auto aside = asideFiles();
    // The three earlier files and the new one, which had to find a free name.
    ASSERT_EQ(aside.size(), 4u);
    int found = 0;
    for (const auto& file : aside) found += bytesOf(file) == "not a database either, but a different one";
    EXPECT_EQ(found, 1);
}

TEST_F(TWDataBaseRecoveryTest, an_upgrade_that_cannot_read_the_stored_levels_adds_nothing) {
    testsupport::registerLevelsFixture(6);
    initDatabase();
    testsupport::registerLevelsFixture(9);
    restartApp();
    brellmoor::DatabaseCommand command;
    // The engine refuses reads of the level column from here on, as a damaged page would.
    sqlite3_set_authorizer(
        db().connection().handle(),
        [](void*, int action, const char* table, const char* column, const char*, const char*) {
            // The names are null for some actions, and building a std::string from a null pointer
            // is undefined, so null is turned into an empty text first.
            bool levelRead = action == SQLITE_READ && std::string(table ? table : "") == "personajes" &&
                             std::string(column ? column : "") == "level";
            return levelRead ? SQLITE_DENY : SQLITE_OK;
        },
        nullptr);
    logLines.clear();
    runFrames(10);
    // The refusal sits on the connection and would go on after this block, so it is taken off by
    // setting a null callback.
    sqlite3_set_authorizer(db().connection().handle(), nullptr, nullptr);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes"), 150);
    // The version must stay at 1. If it were raised without the new levels, later starts would
    // find nothing left to do and the levels would stay absent.
    EXPECT_EQ(scalar("SELECT version FROM info"), 1);
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("the upgrade waits for the next start"), std::string::npos) << logLines.back();
    restartApp();
    EXPECT_EQ(initDatabase(), 10);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes"), 225);
}

TEST_F(TWDataBaseRecoveryTest, a_folder_that_cannot_hold_a_save_starts_the_game_without_one) {
    // A regular file stands where a directory is needed, so no folder can be made below it and the
    // save cannot be opened.
    writeBytes(folder_ / "occupied", "a file where the storage folder should be");
    restartApp();
    TWDataBase::setLocation({(folder_ / "occupied" / "data").string(), "", "Linux"});
    User::getInstance();
    logLines.clear();
    EXPECT_GT(initDatabase(), 0);
    EXPECT_EQ(User::getInstance().clues, 15) << "a first-run player held in memory";
    bool named = false;
    for (const auto& line : logLines)
        named |= line.find((folder_ / "occupied" / "data" / "bz1.db").string()) != std::string::npos;
    EXPECT_TRUE(named);
    // Scoring works on the player in memory: the points are counted although nothing can be
    // stored, and getUser() below answers with no value instead of throwing.
    auto win = User::getInstance().updatePunctuation(1, 100, false);
    EXPECT_EQ(win.points, 100);
    EXPECT_EQ(User::getInstance().punctuation, 100);
    EXPECT_FALSE(db().getUser().has_value());
}

TEST_F(TWDataBaseRecoveryTest, a_file_with_progress_is_never_taken_for_a_cut_short_set_up) {
    // Each change makes the save look incomplete in the way a killed set-up does, but leaves a
    // mark of real play in it. Such a file must be neither rebuilt nor put aside.
    struct Case {
        const char* name;
        const char* change;  // run on a finished save before the next start
    };
    const std::vector<Case> cases = {
        {"a solved character beside a short level",
         "UPDATE personajes SET state='completed', tries=1 WHERE id=3; DELETE FROM personajes WHERE id=50"},
        {"bought clues beside a short level", "UPDATE usuario SET clues=30; DELETE FROM personajes WHERE id=50"},
        {"a character table of another shape",
         "DROP TABLE personajes; CREATE TABLE personajes (id INTEGER PRIMARY KEY, name TEXT, level TEXT, state TEXT); "
         "INSERT INTO personajes (name, level, state) VALUES ('c1_1', 'LEVEL1', 'completed')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove(e.path());
        restartApp();
        initDatabase();
        execOnFile(c.change);
        restartApp();
        EXPECT_EQ(initDatabase(), 10);
        EXPECT_TRUE(asideFiles().empty());
        // Each case leaves one of the two marks, either a solved character or 30 clues, so the sum
        // is 1 when the progress is kept and 0 when it was replaced.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM personajes WHERE state='completed'") +
                      scalar("SELECT COUNT(*) FROM usuario WHERE clues=30"),
                  1);
    }
}

TEST_F(TWDataBaseRecoveryTest, a_read_the_save_refuses_is_a_failure_and_never_no_rows) {
    initDatabase();
    execOnFile("UPDATE personajes SET state='completed', tries=1, points=100 WHERE id=1");
    // A refused read must throw. An empty answer would look like an unsolved character or a
    // missing player, and acting on that could write over real progress.
    struct Read {
        const char* name;
        std::function<void()> call;
    };
    const std::vector<Read> reads = {
        {"getPersonajes", [&] { db().getPersonajes(); }},
        {"getTotalPersonajes", [&] { db().getTotalPersonajes(); }},
        {"getPersonajesCompleted", [&] { db().getPersonajesCompleted(); }},
        {"getNumPersonajesCompletedByLevel", [&] { db().getNumPersonajesCompletedByLevel("LEVEL1"); }},
        {"getPersonajesLevel", [&] { db().getPersonajesLevel("LEVEL1"); }},
        {"getGoldsPerLevel", [&] { db().getGoldsPerLevel(1); }},
        {"getLevelPunctuation", [&] { db().getLevelPunctuation("LEVEL1"); }},
        {"getPersonajeInfo", [&] { db().getPersonajeInfo("c1_1", 0); }},
        {"isPersonajeSolved", [&] { db().isPersonajeSolved("c1_1", 0); }},
        {"getUser", [&] { db().getUser(); }},
        {"getAchievements", [&] { db().getAchievements(); }},
    };
    // The engine refuses every read from here on, as a damaged page or a failing disk would.
    auto refuseReads = [](void*, int action, const char*, const char*, const char*, const char*) {
        return action == SQLITE_READ ? SQLITE_DENY : SQLITE_OK;
    };
    sqlite3_set_authorizer(db().connection().handle(), refuseReads, nullptr);
    for (const auto& r : reads) EXPECT_THROW(r.call(), engine::SqlError) << r.name;
    sqlite3_set_authorizer(db().connection().handle(), nullptr, nullptr);
    // The same with the file held by another program past the busy timeout.
    {
        // The lock lasts as long as this object, so the inner block has to end before the reads
        // below can work again.
        testsupport::SaveRefusal locked(testsupport::SaveRefusal::Kind::Locked);
        EXPECT_THROW(db().getPersonajeInfo("c1_1", 0), engine::SqlError);
    }
    EXPECT_EQ(db().getPersonajeInfo("c1_1", 0).state, "completed");
    EXPECT_EQ(db().getNumPersonajesCompletedByLevel("LEVEL1"), 1);
}

TEST_F(TWDataBaseRecoveryTest, a_read_that_fails_inside_a_group_of_writes_undoes_the_group) {
    User::getInstance();
    initDatabase();
    auto player = *db().getUser();
    player.punctuation = 100;
    std::vector<std::string> steps;
    const bool stored = db().runInTransaction([&] {
        db().updateUser(player);
        // Work handed to whenStored() waits for the commit. This group is undone, so the step must
        // never be recorded.
        db().whenStored([&] { steps.push_back("stored"); });
        sqlite3_set_authorizer(
            db().connection().handle(),
            [](void*, int action, const char*, const char*, const char*, const char*) {
                return action == SQLITE_READ ? SQLITE_DENY : SQLITE_OK;
            },
            nullptr);
        // Throws because the read is refused. The exception ends the group before the next line,
        // undoes the write of the player above and makes runInTransaction() return false.
        db().getNumPersonajesCompletedByLevel("LEVEL1");
        steps.push_back("went on after the failed read");
    });
    sqlite3_set_authorizer(db().connection().handle(), nullptr, nullptr);
    EXPECT_FALSE(stored);
    // steps.front() is evaluated only when the check fails, and then steps is not empty.
    EXPECT_TRUE(steps.empty()) << steps.front();
    EXPECT_EQ(db().getUser()->punctuation, 0);
    // A group that lands runs what waited for it, after its commit.
    EXPECT_TRUE(db().runInTransaction([&] {
        db().updateUser(player);
        // Reads the stored value from inside the waiting step: 100 shows that the commit had
        // landed by the time the step ran.
        db().whenStored([&] { steps.push_back(std::to_string(scalar("SELECT punctuation FROM usuario"))); });
        EXPECT_TRUE(steps.empty()) << "not before the commit";
    }));
    EXPECT_EQ(steps, std::vector<std::string>{"100"});
}

TEST_F(TWDataBaseRecoveryTest, a_player_row_that_cannot_be_read_at_start_leaves_the_file_untouched_for_the_run) {
    initDatabase();
    // 500 points and 9 clues differ from a new player's values, so a write of the player in memory
    // would show up.
    execOnFile("UPDATE usuario SET punctuation=500, clues=9");
    restartApp();
    User::getInstance();
    brellmoor::DatabaseCommand command;
    // The set-up finds the row whole; its points cannot be read when the player loads it.
    sqlite3_set_authorizer(
        db().connection().handle(),
        [](void*, int action, const char* table, const char* column, const char*, const char*) {
            const bool points = action == SQLITE_READ && std::string(table ? table : "") == "usuario" &&
                                std::string(column ? column : "") == "punctuation";
            return points ? SQLITE_DENY : SQLITE_OK;
        },
        nullptr);
    // Two frames more than the 10 of a normal start, during which the player is loaded and its
    // points are refused.
    runFrames(12);
    EXPECT_FALSE(db().isOpen()) << "no save for the rest of the run";
    EXPECT_EQ(User::getInstance().clues, 15) << "a new player in memory";
    // This would normally store the whole player row. With the save closed it changes only the
    // player in memory, so the file keeps its 500 points for a later start.
    User::getInstance().updatePunctuation(1, 100, false);
    EXPECT_EQ(scalar("SELECT punctuation FROM usuario"), 500) << "nothing written over the stored progress";
    EXPECT_EQ(scalar("SELECT clues FROM usuario"), 9);
}
