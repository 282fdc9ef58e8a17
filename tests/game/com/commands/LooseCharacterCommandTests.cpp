// Booking a wrong answer: the publisher's events before the sound, one more stored attempt on the
// character's own row and version, and the fail signal.
#include "com/commands/LooseCharacterCommand.hpp"
#include "com/components/extensions/korvo/KorvoController.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "com/components/database/TWDataBase.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"
#include "game/support/GameDataFixture.hpp"

using brellmoor::SignalsManager;

namespace {

using LooseCharacterCommandTest = testsupport::GameDataFixture;

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(LooseCharacterCommandTest, each_wrong_answer_counts_one_attempt_and_tells_the_publisher_first) {
    brellmoor::User::getInstance();
    brellmoor::KorvoController::getInstance();  // its set-up line goes to the journal before the count
    initDatabase();
    auto& user = brellmoor::User::getInstance();
    user.currentGridNum = 1;
    user.setCurrentCharacterNumber(3, 1);
    std::vector<std::string> heard;
    int owner = 0;
    std::size_t journalAtSound = 0;
    auto journal = folder_ / "services.log";
    SignalsManager::getInstance().addCallback(SignalsManager::ON_SOUND_TRIGGEDED, &owner, "t", [&](const brellmoor::Payload* p) {
        heard.push_back(p->text("id"));
        journalAtSound = linesOf(journal).size();
    });
    SignalsManager::getInstance().addCallback(SignalsManager::ON_FAIL_CHARACTER, &owner, "t", [&](const brellmoor::Payload* p) {
        heard.push_back(p->text("id_personaje") + " " + p->text("tries") + " " + p->text("user_text") + " " +
                        p->text("personaje_label"));
    });
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        heard.clear();
        std::size_t before = linesOf(journal).size();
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

}  // namespace
