// The game service in the whole running game on its own bundle: the first run's sign-in reaching
// the player, wins (named by taps, or booked as the play screen books them) reported or kept for
// the next sign-in, and the score overlay's handshake.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/extensions/gamecenter/GameCenterAndroidController.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/PlayThroughFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;
using brellmoor::User;
using Calls = std::vector<std::string>;

class GameServiceInTheGame : public testsupport::PlayThroughFixture {
protected:
    // The game-service lines of the journal from line `from` on, as "call id-or-leaderboard [score]".
    Calls calls(std::size_t from = 0) const {
        Calls out;
        auto lines = journal();
        for (std::size_t i = from; i < lines.size(); ++i) {
            auto entry = nlohmann::json::parse(lines[i]);
            if (entry["service"] != "gameService") continue;
            std::string call = entry["call"];
            const auto& args = entry["args"];
            if (args.contains("id")) call += " " + args["id"].get<std::string>();
            if (args.contains("leaderboard")) call += " " + args["leaderboard"].get<std::string>();
            if (args.contains("score")) call += " " + args["score"].dump();
            out.push_back(call);
        }
        return out;
    }
    // The first character of level 1 answered right at the first attempt, as the play screen books it.
    void winFirstCharacter(double secondsAfter = 1.0) {
        auto& user = User::getInstance();
        user.currentGridNum = 1;
        user.setCurrentCharacterNumber(1, 1);
        const std::string id = brellmoor::XMLDataModel::getInstance().getCharacterLabelFromNum(1, 1).value_or("");
        brellmoor::WinCharacterCommand(id, 1000, 1, false, 0);
        driver_->advance(secondsAfter);
    }
    std::string status(const std::string& column) const {
        return *brellmoor::TWDataBase::getInstance().getAchievements().field(column);
    }
    // A later run, signed in on asking: the points board asks for the sign-in it needs, as the score
    // overlay does; the sign-in reports the first win's two achievements and the points, then the board opens.
    void launchAndOpenThePointsBoard() {
        std::ofstream(folder_ / "services.json") << R"({"signedIn": true})";
        ASSERT_TRUE(launchToHome());
        const std::size_t before = journal().size();
        SignalsManager::getInstance().dispatchSignal(
            SignalsManager::CALL_TO_AUTHENTICATE, brellmoor::Payload{{"id", Constants::LEADERBOARD_ANDROID_POINTS_ID}});
        driver_->advanceFrames(3);
        EXPECT_EQ(calls(before), (Calls{"signIn", "unlockAchievement " + Constants::GC_ANDROID_ACHIEVEMENT_1ST_PIXEL,
                                        "unlockAchievement " + Constants::GC_ANDROID_ACHIEVEMENT_1ST_GOLD,
                                        "submitScore " + Constants::LEADERBOARD_ANDROID_POINTS_ID + " 130",
                                        "showLeaderboard " + Constants::LEADERBOARD_ANDROID_POINTS_ID}));
    }
};

}  // namespace

TEST_F(GameServiceInTheGame, the_first_run_signs_in_by_itself_and_later_runs_wait_for_the_player) {
    ASSERT_TRUE(launchToHome());
    EXPECT_EQ(calls(), (Calls{"create", "signIn"}));
    EXPECT_FALSE(User::getInstance().isLoggedInGameCenter);
    driver_->advanceFrames(2);
    EXPECT_TRUE(User::getInstance().isLoggedInGameCenter);
    EXPECT_EQ(heardOf(SignalsManager::ON_AUTH_SUCCEEDED).size(), 1u);
    EXPECT_FALSE(brellmoor::TWDataBase::getInstance().getUser()->firstGPS);
    ASSERT_NE(brellmoor::GameCenterAndroidController::current(), nullptr);

    quit();
    const std::size_t before = journal().size();
    ASSERT_TRUE(launchToHome());
    driver_->advance(2.0);
    EXPECT_EQ(calls(before), Calls{"create"});
    EXPECT_FALSE(User::getInstance().isLoggedInGameCenter);
    EXPECT_TRUE(heardOf(SignalsManager::ON_AUTH_SUCCEEDED).empty());
}

TEST_F(GameServiceInTheGame, a_name_typed_while_signed_in_reports_both_achievements_and_both_boards) {
    ASSERT_TRUE(launchToHome());
    driver_->advanceFrames(2);
    ASSERT_TRUE(User::getInstance().isLoggedInGameCenter);
    ASSERT_TRUE(toLevels());
    ASSERT_TRUE(enterLevel(1));
    const std::size_t before = journal().size();
    ASSERT_TRUE(solve(1, 1, false));
    EXPECT_EQ(calls(before), (Calls{"unlockAchievement " + Constants::GC_ANDROID_ACHIEVEMENT_1ST_PIXEL,
                                    "unlockAchievement " + Constants::GC_ANDROID_ACHIEVEMENT_1ST_GOLD,
                                    "submitScore " + Constants::LEADERBOARD_ANDROID_POINTS_ID + " 130",
                                    "submitScore " + Constants::LEADERBOARD_ANDROID_CHARACTERS_ID + " 1"}));
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
}

TEST_F(GameServiceInTheGame, a_win_while_signed_out_waits_for_the_overlays_sign_in) {
    std::ofstream(folder_ / "services.json") << R"({"signedIn": false})";
    ASSERT_TRUE(launchToHome());
    driver_->advanceFrames(2);
    winFirstCharacter();
    EXPECT_EQ(calls(), (Calls{"create", "signIn"}));
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    quit();

    // A later run: the overlay's points board asks for the sign-in it needs, as the overlay does,
    // and the overlay opens the board once the action is handed back.
    launchAndOpenThePointsBoard();
    ASSERT_FALSE(HasFatalFailure());
    auto handedBack = heardOf(SignalsManager::DELAYED_GAME_CENTER_ACTION);
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0].payloadId, Constants::LEADERBOARD_ANDROID_POINTS_ID);
    EXPECT_GT(handedBack[0].time, timeOf(SignalsManager::ON_AUTH_SUCCEEDED) - 1e-9);
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
}

TEST_F(GameServiceInTheGame, a_first_win_the_app_ends_within_half_a_second_of_has_its_achievements_at_the_next_start) {
    std::ofstream(folder_ / "services.json") << R"({"signedIn": false})";
    ASSERT_TRUE(launchToHome());
    driver_->advanceFrames(2);
    // The win is stored at once; the app ends before it is announced.
    winFirstCharacter(0.3);
    EXPECT_TRUE(heardOf(SignalsManager::ON_WIN_CHARACTER).empty());
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_NO_COMPLETED);
    quit();

    ASSERT_TRUE(launchToHome());
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    EXPECT_EQ(status("achi_1st_gold"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->punctuationGC, 130) << "their bonus with them";
    quit();

    // The next sign-in reports them, once; their bonus is not paid twice.
    launchAndOpenThePointsBoard();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
    EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->punctuationGC, 130);
}
