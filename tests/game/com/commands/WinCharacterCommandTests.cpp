// Booking a right answer: what the save holds after each kind of win, the announcements, a win
// stored whole or not at all when the app is killed at any write, and a run without a save.
#include "src/com/commands/WinCharacterCommand.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <optional>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/WinInformationMediator.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tests/game/support/SaveKillPoint.hpp"
#include "tests/game/support/SaveRefusal.hpp"
#include "tests/support/ChildCase.hpp"

using brellmoor::Constants;
using brellmoor::SignalsManager;
using brellmoor::TWDataBase;
using brellmoor::User;
using brellmoor::WinCharacterCommand;
using testsupport::ChildCase;
using testsupport::SaveRefusal;

namespace {

// Drives the command against a save file in the test's folder and records what the signal bus
// sends. startGame and onCharacter set the stage, listen fills heard_ and points_, and the tests
// then compare the save, the player in memory and the recorded signals.
class WinCharacterCommandTest : public testsupport::GameDataFixture {
protected:
    // Leaves the player on character 1 of level 1, so a test that wins another character has to
    // call onCharacter again after it.
    void startGame() {
        User::getInstance();
        initDatabase();
        onCharacter(1);
    }
    void onCharacter(int place) {
        auto& user = User::getInstance();
        user.currentGridNum = 1;
        user.setCurrentCharacterNumber(place, 1);
    }
    // Hears only what is sent after this call. An entry is the signal name followed by the
    // payload's id and level where present, so opening level 2 is recorded as "ON_LEVEL_UNLOCKED
    // 2".
    void listen(const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            SignalsManager::getInstance().addCallback(id, &owner_, "test", [this, id](const brellmoor::Payload* p) {
                std::string what = id;
                if (p && p->has("id")) what += " " + p->text("id");
                if (p && p->has("level")) what += " " + p->text("level");
                // The test clock is stored with the entry, so that a test can measure how long
                // after the win a signal came.
                heard_.push_back({what, now_});
                // A signal without a winModel leaves points_ as it was, so the value of the last
                // win announced survives the signals that follow it.
                if (auto* win = p ? p->object<brellmoor::WinCharacterModel>("winModel") : nullptr)
                    points_ = win->points;
            });
        }
    }
    struct Heard {
        std::string what;
        double time;
    };
    // Counts the lines that contain the text, not the occurrences within a line. If the log does
    // not exist the first getline fails and the count is 0.
    int journalCount(const std::string& text) const {
        std::ifstream in(folder_ / "services.log");
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }
    std::vector<Heard> heard_;
    // Starts at -1, which no win pays, so a missing announcement cannot pass for one. Clearing
    // heard_ does not reset it.
    int points_ = -1;
    // Only its address is used, as the owner key of the callbacks.
    int owner_ = 0;
};

// Pins the scale of rewards: 100 points and a gold for the first attempt, 75 and a silver for the
// second, 50 and a bronze for the third, 25 and no trophy from the fourth on. A redeemed win pays
// like a first attempt, whatever went wrong before it.
TEST_F(WinCharacterCommandTest, each_kind_of_win_is_stored_with_its_attempt_points_and_trophy) {
    struct Case {
        const char* what;
        int wrongFirst;  // stored attempts before the win
        // The attempt number handed to the command. In the answered cases it is wrongFirst plus
        // one; the redeemed case passes 1 over two stored wrong attempts and must end with -1
        // stored.
        int tries;
        bool redeem;
        int storedTries, points;
        int golds, silvers, bronzes;
    };
    const std::vector<Case> cases = {
        {"first attempt", 0, 1, false, 1, 100, 1, 0, 0},  {"second attempt", 1, 2, false, 2, 75, 0, 1, 0},
        {"third attempt", 2, 3, false, 3, 50, 0, 0, 1},   {"fourth attempt", 3, 4, false, 4, 25, 0, 0, 0},
        {"seventh attempt", 6, 7, false, 7, 25, 0, 0, 0}, {"thunderbolt after two wrong", 2, 1, true, -1, 100, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new save. With the old one c1_1 would already be completed, and a
        // second win of the same character is not booked.
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
        restartApp();
        startGame();
        execOnFile("UPDATE personajes SET tries=" + std::to_string(c.wrongFirst) + " WHERE name='c1_1'");
        // A starting time other than zero shows that the win adds its time to the player's total
        // instead of replacing it: 5000 + 12345 = 17345.
        User::getInstance().setTime(5000);
        heard_.clear();
        listen({SignalsManager::ON_SOUND_TRIGGEDED, SignalsManager::ON_WIN_INFORMATION_SHOW_FINISHED,
                SignalsManager::ON_WIN_CHARACTER, SignalsManager::ON_REDEEM_FINISHED});
        double start = now_;
        // All the booking happens in the constructor, and the temporary is gone at the end of this
        // statement. The signals that come half a second later therefore must not need the command
        // to be alive.
        WinCharacterCommand("c1_1", 12345, c.tries, c.redeem, 0);
        EXPECT_EQ(Constants::currentCharacterGuessed, "c1_1");
        auto row = TWDataBase::getInstance().getPersonajeInfo("c1_1", 0);
        EXPECT_EQ(row.state, "completed");
        EXPECT_EQ(row.tries, c.storedTries);
        EXPECT_EQ(row.points, c.points);
        EXPECT_EQ(row.time, 12345);
        auto player = TWDataBase::getInstance().getUser();
        EXPECT_EQ(player->punctuation, c.points);
        EXPECT_EQ(player->punctuationGC, c.points);
        EXPECT_EQ(player->golds, c.golds);
        EXPECT_EQ(player->silvers, c.silvers);
        EXPECT_EQ(player->bronzes, c.bronzes);
        EXPECT_EQ(player->time, 5000 + 12345);
        // The panel queue is filled at once, without a frame. It holds the points entry alone,
        // because none of these wins opens a level or reaches a new power.
        auto& list = brellmoor::WinInformationMediator::getInstance().informationArray;
        ASSERT_EQ(list.size(), 1u);
        auto points = std::get<brellmoor::WinPointsModel>(list.front());
        EXPECT_EQ(points.tries, c.storedTries);
        EXPECT_EQ(points.points, c.points);
        EXPECT_EQ(points.numCharacter, 1);
        // Before any frame has run only the sound may have been heard; the other signals are
        // delayed.
        ASSERT_EQ(heard_.size(), 1u);
        EXPECT_EQ(heard_[0].what, "ON_SOUND_TRIGGEDED win_sound");
        runFrames(40);
        std::vector<std::string> later;
        // Skips entry 0, the sound. The tolerance of 0.02 leaves room for signals that go out on a
        // frame rather than at exactly half a second.
        for (std::size_t i = 1; i < heard_.size(); ++i) {
            later.push_back(heard_[i].what);
            EXPECT_NEAR(heard_[i].time - start, 0.5, 0.02);
        }
        // The order counts as well as the content: the panels are announced before the win, and
        // the redeem signal comes last and only for a redeemed win.
        std::vector<std::string> want = {"ON_WIN_INFORMATION_SHOW_FINISHED", "ON_WIN_CHARACTER"};
        if (c.redeem) want.push_back("ON_REDEEM_FINISHED");
        EXPECT_EQ(later, want);
        EXPECT_EQ(points_, c.points);
    }
}

TEST_F(WinCharacterCommandTest, the_twentieth_solved_character_opens_the_next_level_before_the_win_sound) {
    startGame();
    execOnFile("UPDATE personajes SET state='completed', tries=1, points=100 WHERE level='LEVEL1' AND id<=19");
    // Nineteen solved characters would give 1900; the extra 40 bring the total to 2040 after this
    // win, which takes the player from power 3 to power 4 in the same step as the new level.
    execOnFile("UPDATE usuario SET punctuation=1940");
    // The statements above changed the file and not the player in memory, so the game is started
    // again to read them.
    restartApp();
    startGame();
    listen({SignalsManager::ON_LEVEL_UNLOCKED, SignalsManager::ON_SOUND_TRIGGEDED});
    onCharacter(20);
    WinCharacterCommand("c1_20", 1000, 1, false, 0);
    // No frame has run, so both signals come from within the constructor, and the level must be
    // announced ahead of the sound.
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[0].what, "ON_LEVEL_UNLOCKED 2");
    EXPECT_EQ(heard_[1].what, "ON_SOUND_TRIGGEDED win_sound");
    auto& list = brellmoor::WinInformationMediator::getInstance().informationArray;
    ASSERT_EQ(list.size(), 3u) << "points, level, power (2040 points reach power 4)";
    // std::get throws if the entry holds another kind of model, so these lines also check the
    // order of the queue: points, level, power.
    EXPECT_EQ(std::get<brellmoor::WinLevelModel>(list[1]).nextLevel, 2);
    EXPECT_EQ(std::get<brellmoor::WinBadgeModel>(list[2]).nextBadge, 4);
    EXPECT_EQ(std::get<brellmoor::WinBadgeModel>(list[2]).previousBadge, 3);
    EXPECT_EQ(TWDataBase::getInstance().getUser()->level, 2);
}

TEST_F(WinCharacterCommandTest, a_character_won_twice_is_booked_once) {
    startGame();
    listen({SignalsManager::ON_WIN_CHARACTER, SignalsManager::ON_SOUND_TRIGGEDED});
    // Three wins with no frame between them: the repeat has to be turned away by the booking
    // itself, before the delayed announcement of the first win has gone out.
    for (int tap = 0; tap < 3; ++tap) WinCharacterCommand("c1_1", 1000, 1, false, 0);
    runFrames(60);
    // A redeemed win of a completed character is turned away too, even long after the first one
    // was announced.
    WinCharacterCommand("c1_1", 1000, 1, true, 0);
    runFrames(60);
    auto player = TWDataBase::getInstance().getUser();
    EXPECT_EQ(player->punctuation, 100);
    EXPECT_EQ(player->golds, 1);
    EXPECT_EQ(User::getInstance().punctuation, 100);
    int wins = 0;
    // Adds one for each entry that is the sound or the announcement; one booked win gives exactly
    // two.
    for (const auto& h : heard_) wins += h.what == "ON_SOUND_TRIGGEDED win_sound" || h.what == "ON_WIN_CHARACTER";
    EXPECT_EQ(wins, 2) << "one win sound, one announcement";
}

TEST_F(WinCharacterCommandTest, without_a_save_the_win_still_counts_for_the_run) {
    // A regular file takes the name of the folder, so no data folder can be created beneath it and
    // the database cannot be opened.
    std::ofstream(folder_ / "occupied") << "a file where the storage folder should be";
    restartApp();
    // Has to come before startGame, which opens the database at the location set here.
    TWDataBase::setLocation({(folder_ / "occupied" / "data").string(), "", "Linux"});
    startGame();
    listen({SignalsManager::ON_WIN_CHARACTER});
    WinCharacterCommand("c1_1", 1000, 2, false, 0);
    runFrames(40);
    EXPECT_EQ(User::getInstance().punctuation, 75);
    EXPECT_EQ(User::getInstance().getSilvers(), 1);
    EXPECT_EQ(User::getInstance().getTime(), 1000);
    EXPECT_EQ(points_, 75);
    // No stored player can be read, so the 75 points, the silver and the time above live only in
    // User.
    EXPECT_FALSE(TWDataBase::getInstance().getUser().has_value());
}

// The win changes the character's row and the player's row, and both must reach the save together.
// Each kill runs in a child process, since SIGKILL ends the whole process; the parent then opens
// the file the child left behind.
TEST_F(WinCharacterCommandTest, a_win_killed_at_any_write_is_stored_whole_or_not_at_all) {
    startGame();
    // The 20th character of level 1, so that the win also opens level 2 and reaches a power.
    execOnFile("UPDATE personajes SET state='completed', tries=1, points=100 WHERE level='LEVEL1' AND id<=19");
    // The totals agree with the rows: 19 characters at 100 points and one gold each.
    execOnFile("UPDATE usuario SET punctuation=1900, golds=19");
    restartApp();
    // The first number picks the row write to die at, the second the commit. With both at 0 the
    // win runs to its end, and it is the only case that must be stored.
    const std::vector<testsupport::SaveKillPoint> points = {
        {"at the character's row", 1, 0, false},
        {"at the player's row", 2, 0, false},
        {"at the commit", 0, 1, false},
        {"after the win", 0, 0, true},
    };
    const std::string start = saveBytes();
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        putSaveBack(start);
        // The child is found by its full test name, so renaming that test means changing this
        // string as well.
        ChildCase::run("WinCharacterCommandTest.one_win_killed_at_a_write", testsupport::killValues(p, folder_));
        restartApp();
        // The file is checked as the kill left it, before startGame opens it for the game.
        expectSaveIntact();
        startGame();
        auto row = TWDataBase::getInstance().getPersonajeInfo("c1_20", 0);
        auto player = TWDataBase::getInstance().getUser();
        ASSERT_TRUE(player.has_value());
        if (p.stored) {
            // All parts of the win must be there: 1900 + 100 points, 19 + 1 golds, the time the
            // child passed, and level 2.
            EXPECT_EQ(row.state, "completed");
            EXPECT_EQ(row.points, 100);
            EXPECT_EQ(row.time, 4321);
            EXPECT_EQ(player->punctuation, 2000);
            EXPECT_EQ(player->golds, 20);
            EXPECT_EQ(player->level, 2);
        } else {
            // No part of the win may be there. In the second case the character's row had already
            // been written when the process died, so this holds only if both writes share one
            // transaction.
            EXPECT_EQ(row.state, "active");
            EXPECT_EQ(row.points, 0);
            EXPECT_EQ(player->punctuation, 1900);
            EXPECT_EQ(player->golds, 19);
            EXPECT_EQ(player->level, 1);
        }
    }
}

// One win of the table above, run only as its child: on the save it is given, killed at the write it is given.
TEST_F(WinCharacterCommandTest, one_win_killed_at_a_write) {
    // In an ordinary run of the suite there is no handed folder and no kill point, so the test
    // skips itself.
    if (!ChildCase::isChild())
        GTEST_SKIP() << "runs only as a child of a_win_killed_at_any_write_is_stored_whole_or_not_at_all";
    restartOnHandedFolder();
    startGame();
    onCharacter(20);
    // Armed after the start of the game, so that the count begins with the writes of the win and
    // not with those of the start-up.
    testsupport::armHandedKill();
    WinCharacterCommand("c1_20", 4321, 1, false, 0);
    // Reached only when no kill point struck. SIGKILL runs no destructors and no exit handlers, so
    // whatever the parent finds was stored by the time the constructor returned.
    raise(SIGKILL);
}

// A refused win must leave no trace in the save, in memory, in the journal or on the bus, and must
// remain open to be booked later. Each case goes through three stages: the refused win, a
// whole-row write of the player, and the same win again.
TEST_F(WinCharacterCommandTest, a_win_the_save_refuses_books_nothing_and_the_player_stays_as_the_save_holds_him) {
    struct Case {
        const char* what;
        // Set for trouble with the file itself; the cases without it use change and undo to make
        // the data refuse the win.
        std::optional<SaveRefusal::Kind> refusal;
        const char* change;  // run on the save before the win, undone after it; or none
        const char* undo;
    };
    const std::vector<Case> cases = {
        {"a write lock held past the busy timeout", SaveRefusal::Kind::WriteLocked, nullptr, nullptr},
        {"the file locked whole: its row cannot be read", SaveRefusal::Kind::Locked, nullptr, nullptr},
        {"a save that may only be read", SaveRefusal::Kind::ReadOnly, nullptr, nullptr},
        {"a full disk", SaveRefusal::Kind::DiskFull, nullptr, nullptr},
        {"a character without a stored row", std::nullopt, "UPDATE personajes SET name='gone' WHERE name='c1_20'",
         "UPDATE personajes SET name='c1_20' WHERE name='gone'"},
        // The character's row is taken, so the level opens in the bookkeeping; the player's is not.
        {"the player's row refused after the character's", std::nullopt,
         "CREATE TRIGGER full BEFORE INSERT ON usuario BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END",
         "DROP TRIGGER full"},
    };
    startGame();
    // The 20th character of level 1: its win would also open level 2 and reach a power.
    execOnFile("UPDATE personajes SET state='completed', tries=1, points=100 WHERE level='LEVEL1' AND id<=19");
    execOnFile("UPDATE usuario SET punctuation=1900, punctuationGC=1900, golds=19, time=5000");
    restartApp();
    const std::string start = saveBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putSaveBack(start);
        // The journal starts empty in each case, so the counts below belong to this case alone.
        std::filesystem::remove(folder_ / "services.log");
        startGame();
        onCharacter(20);
        heard_.clear();
        listen({SignalsManager::ON_SOUND_TRIGGEDED, SignalsManager::ON_LEVEL_UNLOCKED, SignalsManager::ON_WIN_CHARACTER,
                SignalsManager::ON_WIN_INFORMATION_SHOW_FINISHED});
        auto& user = User::getInstance();
        // A copy taken before the win, to compare with the model afterwards.
        const brellmoor::UserModel before = user.getUserModel();
        // Applied after the game has started, so that only the win meets the changed save.
        if (c.change) execOnFile(c.change);
        {
            // Lives until the end of this block, so the save is held back for the win alone and
            // takes writes again for the checks that follow.
            std::optional<SaveRefusal> refusal;
            if (c.refusal) refusal.emplace(*c.refusal);
            const WinCharacterCommand win("c1_20", 4321, 1, false, 0);
            EXPECT_FALSE(win.isBooked());
        }
        if (c.undo) execOnFile(c.undo);
        // Runs past the half-second delay, so that an announcement wrongly scheduled by the
        // refused win would be heard.
        runFrames(60);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(heard_.empty()) << heard_.front().what << ": no sound, panel, level or announcement";
        EXPECT_EQ(journalCount("milestoneAchieved"), 0);
        // The player in memory must match the save. This matters most where the character's row
        // was taken and the level opened before the player's row was refused: all of that has to
        // be taken back.
        EXPECT_EQ(user.punctuation, 1900);
        EXPECT_EQ(user.punctuationGC, 1900);
        EXPECT_EQ(user.getGolds(), 19);
        EXPECT_EQ(user.level, 1);
        EXPECT_EQ(user.getTime(), 5000);
        EXPECT_EQ(user.getUserModel().punctuation, before.punctuation);
        EXPECT_EQ(user.getUserModel().golds, before.golds);
        EXPECT_EQ(user.getUserModel().level, before.level);
        // The next whole-row write stores nothing of the win: no points without their character.
        ASSERT_TRUE(user.updateUser(user.getUserModel()));
        expectSaveIntact();
        EXPECT_EQ(scalar("SELECT punctuation FROM usuario"), 1900);
        // The completed characters must add up to the player's total: 19 times 100 is 1900 here,
        // and 2000 once the win is booked.
        EXPECT_EQ(scalar("SELECT SUM(points) FROM personajes WHERE state='completed'"), 1900);
        EXPECT_EQ(scalar("SELECT golds FROM usuario"), 19);
        EXPECT_EQ(scalar("SELECT level FROM usuario"), 1);

        // Once the save takes writes again the same answer is booked, once.
        heard_.clear();
        EXPECT_TRUE(WinCharacterCommand("c1_20", 4321, 1, false, 0).isBooked());
        // isBooked is false for a repeated win as well as for a refused one.
        EXPECT_FALSE(WinCharacterCommand("c1_20", 4321, 1, false, 0).isBooked());
        runFrames(60);
        EXPECT_EQ(scalar("SELECT punctuation FROM usuario"), 2000);
        EXPECT_EQ(scalar("SELECT SUM(points) FROM personajes WHERE state='completed'"), 2000);
        EXPECT_EQ(scalar("SELECT golds FROM usuario"), 20);
        EXPECT_EQ(scalar("SELECT level FROM usuario"), 2);
        // One entry from the booked win; neither the refused attempt nor the repeat may add
        // another.
        EXPECT_EQ(journalCount("milestoneAchieved"), 1);
        EXPECT_EQ(points_, 100);
    }
}

}  // namespace
