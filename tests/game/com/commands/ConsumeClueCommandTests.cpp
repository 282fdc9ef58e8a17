// Spending a clue: the stock and the character's count stored together, never one without the
// other, whether the app is killed between the two writes or the second write fails.
#include "src/com/commands/ConsumeClueCommand.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tests/game/support/SaveKillPoint.hpp"
#include "tests/support/ChildCase.hpp"

using brellmoor::ConsumeClueCommand;
using brellmoor::TWDataBase;
using brellmoor::User;
using testsupport::ChildCase;

namespace {

class ConsumeClueCommandTest : public testsupport::GameDataFixture {
protected:
    void startGame() {
        User::getInstance();
        initDatabase();
        User::getInstance().currentGridNum = 1;
        User::getInstance().setCurrentCharacterNumber(1, 1);
    }
    double storedClues() const { return TWDataBase::getInstance().getUser()->clues; }
    double spent() const { return TWDataBase::getInstance().getPersonajeInfo("c1_1", 0).spent_clues; }
};

TEST_F(ConsumeClueCommandTest, takes_one_from_the_stock_and_counts_it_on_the_character) {
    startGame();
    auto result = ConsumeClueCommand().execute("c1_1");
    EXPECT_TRUE(result.succes);
    EXPECT_EQ(result.cluesLeft, 14);
    EXPECT_EQ(result.characterCurrentConsumedClues, 1);
    EXPECT_EQ(storedClues(), 14);
    EXPECT_EQ(spent(), 1);
}

TEST_F(ConsumeClueCommandTest, a_clue_killed_between_its_writes_is_stored_whole_or_not_at_all) {
    startGame();
    restartApp();
    const std::string start = saveBytes();
    const std::vector<testsupport::SaveKillPoint> points = {
        {"at the player's row", 1, 0, false},
        {"between the player's row and the character's", 2, 0, false},
        {"at the commit", 0, 1, false},
        {"after the spend", 0, 0, true},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.name);
        putSaveBack(start);
        ChildCase::run("ConsumeClueCommandTest.one_clue_killed_at_a_write", testsupport::killValues(p, folder_));
        restartApp();
        expectSaveIntact();
        startGame();
        EXPECT_EQ(storedClues(), p.stored ? 14 : 15);
        EXPECT_EQ(spent(), p.stored ? 1 : 0);
        EXPECT_EQ(User::getInstance().clues, p.stored ? 14 : 15);
    }
}

// One spend of the table above, run only as its child: on the save it is given, killed at the write it is given.
TEST_F(ConsumeClueCommandTest, one_clue_killed_at_a_write) {
    if (!ChildCase::isChild())
        GTEST_SKIP() << "runs only as a child of a_clue_killed_between_its_writes_is_stored_whole_or_not_at_all";
    restartOnHandedFolder();
    startGame();
    testsupport::armHandedKill();
    ConsumeClueCommand().execute("c1_1");
    raise(SIGKILL);
}

TEST_F(ConsumeClueCommandTest, a_failing_second_write_undoes_the_first_and_spends_nothing) {
    startGame();
    execOnFile("CREATE TRIGGER refuse_clue BEFORE UPDATE ON personajes BEGIN SELECT RAISE(ABORT, 'refused'); END");
    execOnFile(
        "CREATE TRIGGER refuse_clue_replace BEFORE INSERT ON personajes BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto result = ConsumeClueCommand().execute("c1_1");
    EXPECT_FALSE(result.succes);
    EXPECT_EQ(result.cluesLeft, 15);
    EXPECT_EQ(result.characterCurrentConsumedClues, 0);
    EXPECT_EQ(storedClues(), 15) << "the player's row went back with the character's";
    EXPECT_EQ(spent(), 0);
    EXPECT_EQ(User::getInstance().clues, 15);
    // A later whole-row write stores no clue that no character shows.
    User::getInstance().updateUser(User::getInstance().getUserModel());
    EXPECT_EQ(storedClues(), 15);
    // Once the save takes writes again, the clue is spent as usual.
    execOnFile("DROP TRIGGER refuse_clue");
    execOnFile("DROP TRIGGER refuse_clue_replace");
    EXPECT_TRUE(ConsumeClueCommand().execute("c1_1").succes);
    EXPECT_EQ(storedClues(), 14);
    EXPECT_EQ(spent(), 1);
}

}  // namespace
