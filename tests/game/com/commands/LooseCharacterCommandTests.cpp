// Booking a wrong answer: the publisher's events before the sound, one more stored attempt on the
// character's own row and version, and the fail signal.
#include "src/com/commands/LooseCharacterCommand.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tests/game/support/SaveRefusal.hpp"

using brellmoor::SignalsManager;

namespace {

class LooseCharacterCommandTest : public testsupport::GameDataFixture {
protected:
    // A fresh save, the player on level 1's character 3.
    void onCharacter3OfLevel1() {
        initDatabase();
        auto& user = brellmoor::User::getInstance();
        user.currentGridNum = 1;
        user.setCurrentCharacterNumber(3, 1);
    }
};

// Reads the file from the start on each call, so two calls show what was written in between. A
// file that cannot be opened gives an empty list, because the first getline fails at once.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(LooseCharacterCommandTest, each_wrong_answer_counts_one_attempt_and_tells_the_publisher_first) {
    brellmoor::User::getInstance();
    brellmoor::KorvoController::getInstance();  // its set-up line goes to the journal before the count
    onCharacter3OfLevel1();
    std::vector<std::string> heard;
    int owner = 0;
    std::size_t journalAtSound = 0;
    auto journal = folder_ / "services.log";
    // The journal is a file and the sound is a signal, so their order is measured by counting the
    // journal's lines at the moment the sound is heard.
    SignalsManager::getInstance().addCallback(SignalsManager::ON_SOUND_TRIGGEDED, &owner, "t",
                                              [&](const brellmoor::Payload* p) {
                                                  heard.push_back(p->text("id"));
                                                  journalAtSound = linesOf(journal).size();
                                              });
    SignalsManager::getInstance().addCallback(
        SignalsManager::ON_FAIL_CHARACTER, &owner, "t", [&](const brellmoor::Payload* p) {
            // Four payload fields are joined with spaces so that one comparison checks them all;
            // on the first attempt the result is c1_3 1 nmae name c1_3, where the last two words
            // are the label.
            heard.push_back(p->text("id_personaje") + " " + p->text("tries") + " " + p->text("user_text") + " " +
                            p->text("personaje_label"));
        });
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        heard.clear();
        // Taken just before the command, this is also the index of the first line it adds: with 4
        // lines already there, the new ones are at 4 and 5 and the size becomes 6.
        std::size_t before = linesOf(journal).size();
        // Constructing the command does the booking; the temporary is gone after this statement,
        // so everything below checks what it left behind.
        brellmoor::LooseCharacterCommand("c1_3", attempt, "nmae");
        auto lines = linesOf(journal);
        ASSERT_EQ(lines.size(), before + 2);
        EXPECT_NE(lines[before].find("levelFailed"), std::string::npos) << lines[before];
        EXPECT_NE(lines[before + 1].find("levelStart"), std::string::npos) << lines[before + 1];
        EXPECT_NE(lines[before].find("c1_3"), std::string::npos);
        EXPECT_EQ(journalAtSound, before + 2) << "the events go out before the sound";
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0], "loose_sound");
        EXPECT_EQ(heard[1], "c1_3 " + std::to_string(attempt) + " nmae name c1_3");
        auto row = brellmoor::TWDataBase::getInstance().getPersonajeInfo("c1_3", 0);
        EXPECT_EQ(row.tries, attempt);
        EXPECT_EQ(row.state, "active");
    }
}

TEST_F(LooseCharacterCommandTest, a_wrong_answer_the_save_refuses_does_not_count_and_a_later_silver_stays_a_silver) {
    using Kind = testsupport::SaveRefusal::Kind;
    for (const Kind kind : {Kind::WriteLocked, Kind::Locked, Kind::ReadOnly, Kind::DiskFull}) {
        SCOPED_TRACE(testsupport::SaveRefusal::nameOf(kind));
        restartApp();
        // Emptied for each kind of refusal, because the journal of the previous turn holds a
        // levelFailed line and its save a booked try, and both would spoil the zero counts below.
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
        brellmoor::User::getInstance();
        onCharacter3OfLevel1();
        std::vector<std::string> heard;
        int owner = 0;
        for (const auto& id : {SignalsManager::ON_SOUND_TRIGGEDED, SignalsManager::ON_FAIL_CHARACTER}) {
            SignalsManager::getInstance().addCallback(id, &owner, "t",
                                                      [&heard, id](const brellmoor::Payload*) { heard.push_back(id); });
        }
        {
            // The refusal lives only inside these braces, so that the second booking below meets a
            // save that takes writes again.
            testsupport::SaveRefusal refusal(kind);
            EXPECT_FALSE(brellmoor::LooseCharacterCommand("c1_3", 1, "nmae").isBooked());
        }
        // The message is evaluated only when the expectation fails, so front is not called on an
        // empty list.
        EXPECT_TRUE(heard.empty()) << "no wrong-answer sound, no fail signal: " << heard.front();
        // Reads the journal anew at each call, so the same lambda serves before and after the
        // booked answer. A line that names levelFailed adds 1, any other 0.
        auto failedEvents = [&] {
            int n = 0;
            for (const auto& line : linesOf(folder_ / "services.log"))
                n += line.find("levelFailed") != std::string::npos;
            return n;
        };
        EXPECT_EQ(failedEvents(), 0) << "the publisher is told of no failed attempt";
        EXPECT_EQ(brellmoor::TWDataBase::getInstance().getPersonajeInfo("c1_3", 0).tries, 0);

        // The wrong answer told as wrong is the one that counts: the next right answer after it is a silver.
        EXPECT_TRUE(brellmoor::LooseCharacterCommand("c1_3", 1, "nmae").isBooked());
        EXPECT_EQ(failedEvents(), 1);
        // With one wrong answer refused and one booked, the row must end at 2 tries, not 3, and
        // the win must go to the silvers with 75 points.
        EXPECT_TRUE(brellmoor::WinCharacterCommand("c1_3", 1000, 2, false, 0).isBooked());
        auto row = brellmoor::TWDataBase::getInstance().getPersonajeInfo("c1_3", 0);
        EXPECT_EQ(row.tries, 2);
        EXPECT_EQ(row.points, 75);
        EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->silvers, 1);
        EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->golds, 0);
    }
}

}  // namespace
