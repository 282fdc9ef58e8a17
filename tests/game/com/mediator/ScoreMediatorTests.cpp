// The score overlay's mediator on the real bundle: the game-service buttons signed in and out
// (the sign-in handshake, a sign-out, a success before the overlay is built, the iOS boards),
// and the share bar's taps routed by their sender.
#include "com/mediator/ScoreMediator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "com/commands/WinCharacterCommand.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/screenshot/Screenshot.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"
#include "com/views/sections/GridView.hpp"
#include "game/support/ScoreOverlayFixture.hpp"
#include "graphics/BitmapData.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::Payload;
using brellmoor::SignalsManager;

class ScoreButtons : public testsupport::ScoreOverlayFixture {
protected:
    // The journal lines of one service's calls, set-up lines left out.
    std::vector<std::string> calls(const std::string& service) const {
        std::vector<std::string> out;
        for (const auto& line : journal()) {
            if (line.find("\"service\":\"" + service + "\"") == std::string::npos) continue;
            if (line.find("\"create\"") != std::string::npos || line.find("\"initialize\"") != std::string::npos)
                continue;
            if (line.find("\"signIn\"") != std::string::npos) continue;
            out.push_back(line);
        }
        return out;
    }
    // The game service's own screens opened: its boards and its achievements.
    std::vector<std::string> boardsShown() const {
        std::vector<std::string> out;
        for (const auto& line : calls("gameService"))
            if (has(line, "\"showLeaderboard\"") || has(line, "\"showAchievements\"")) out.push_back(line);
        return out;
    }
    long signIns() const {
        const auto lines = journal();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return has(l, "\"signIn\""); });
    }
    static bool has(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }
    void signedIn(bool value) { brellmoor::User::getInstance().isLoggedInGameCenter = value; }
};

struct BoardCase {
    const char* name;
    bool points;  // the points board, else the characters board
};

class ScoreBoards : public ScoreButtons, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(ScoreBoards, ask_for_a_sign_in_while_signed_out_and_open_once_when_it_is_handed_back) {
    const bool points = GetParam().points;
    const std::string board =
        points ? Constants::LEADERBOARD_ANDROID_POINTS_ID : Constants::LEADERBOARD_ANDROID_CHARACTERS_ID;
    startToHome();
    openFromHome();
    signedIn(false);
    forget();
    tapOn(points ? *view().leaderboard1Button : *view().leaderboard2Button);
    EXPECT_EQ(sentIds(SignalsManager::CALL_TO_AUTHENTICATE), std::vector<std::string>{board});
    EXPECT_TRUE(boardsShown().empty());

    // The controller's success: the flag, the button's new id, then the action handed back.
    signedIn(true);
    send(SignalsManager::ON_AUTH_SUCCEEDED, Payload{});
    EXPECT_EQ(view().gameCenterButton->getID(), "leaderboard");
    EXPECT_EQ(view().gameCenterButton->getState(), 1);
    forget();
    send(SignalsManager::DELAYED_GAME_CENTER_ACTION, Payload{{"id", board}});
    EXPECT_TRUE(sent(SignalsManager::ON_BUTTON_CLICKED).empty()) << "the replay does not go through the bus";
    ASSERT_EQ(boardsShown().size(), 1u);
    EXPECT_TRUE(has(boardsShown()[0], "\"showLeaderboard\"") && has(boardsShown()[0], board)) << boardsShown()[0];

    // Signed in, a tap opens the board at once.
    tapOn(points ? *view().leaderboard1Button : *view().leaderboard2Button);
    EXPECT_EQ(boardsShown().size(), 2u);
    EXPECT_EQ(sentIds(SignalsManager::CALL_TO_AUTHENTICATE).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Boards, ScoreBoards,
                         ::testing::Values(BoardCase{"points", true}, BoardCase{"characters", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreButtons, the_achievements_action_handed_back_opens_the_achievements_screen) {
    startToHome();
    openFromHome();
    EXPECT_EQ(view().gameCenterButton->getID(), "login_gamecenter");
    signedIn(false);
    forget();
    send(SignalsManager::DELAYED_GAME_CENTER_ACTION, Payload{{"id", Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS}});
    EXPECT_EQ(sentIds(SignalsManager::CALL_TO_AUTHENTICATE),
              std::vector<std::string>{Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS});
    signedIn(true);
    send(SignalsManager::DELAYED_GAME_CENTER_ACTION, Payload{{"id", Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS}});
    ASSERT_EQ(boardsShown().size(), 1u);
    EXPECT_TRUE(has(boardsShown()[0], "\"showAchievements\"")) << boardsShown()[0];
}

TEST_F(ScoreButtons, after_a_sign_out_every_game_service_button_signs_in_again) {
    startToHome();
    openFromHome();
    signedIn(true);
    send(SignalsManager::ON_AUTH_SUCCEEDED, Payload{});
    ASSERT_EQ(view().gameCenterButton->getID(), "leaderboard");
    // The service signed the player out: the flag is cleared.
    signedIn(false);
    forget();
    tapOn(*view().leaderboard1Button);
    tapOn(*view().leaderboard2Button);
    EXPECT_EQ(sentIds(SignalsManager::CALL_TO_AUTHENTICATE),
              (std::vector<std::string>{Constants::LEADERBOARD_ANDROID_POINTS_ID,
                                        Constants::LEADERBOARD_ANDROID_CHARACTERS_ID}));
    EXPECT_TRUE(boardsShown().empty());

    // The achievements button kept its signed-in id: it signs in again for the achievements.
    forget();
    tapOn(*view().gameCenterButton);
    EXPECT_EQ(sentIds(SignalsManager::CALL_TO_AUTHENTICATE),
              std::vector<std::string>{Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS});

    // Signed in, that button is the controller's alone.
    signedIn(true);
    forget();
    tapOn(*view().gameCenterButton);
    EXPECT_EQ(sentIds(SignalsManager::ON_BUTTON_CLICKED), std::vector<std::string>{"leaderboard"});
    EXPECT_TRUE(sent(SignalsManager::CALL_TO_AUTHENTICATE).empty());
}

TEST_F(ScoreButtons, a_sign_in_before_the_overlay_is_built_leaves_the_signed_in_button) {
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_ASSETS_COMPLETED));
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_AUTH_SUCCEEDED, Payload{});
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED));
    EXPECT_EQ(view().gameCenterButton->getID(), "leaderboard");
    EXPECT_EQ(view().gameCenterButton->getState(), 1);
}

TEST_F(ScoreButtons, the_ios_build_carries_game_center_boards) {
    launch();
    Constants::OS = Constants::iOS;
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED));
    seconds(0.6);
    openFromHome();
    EXPECT_EQ(view().leaderboard1Button->getID(), Constants::LEADERBOARD_POINTS_ID);
    EXPECT_EQ(view().leaderboard2Button->getID(), Constants::LEADERBOARD_CHARACTERS_ID);
    EXPECT_DOUBLE_EQ(panelX(*view().gameCenterButton), 86 * scale());
    signedIn(true);
    tapOn(*view().leaderboard2Button);
    ASSERT_EQ(boardsShown().size(), 1u);
    EXPECT_TRUE(has(boardsShown()[0], "\"" + Constants::LEADERBOARD_CHARACTERS_ID + "\"")) << boardsShown()[0];
}

class ScoreShares : public ScoreButtons {
protected:
    std::vector<std::string> shares() const { return calls("social"); }
};

TEST_F(ScoreShares, only_the_overlays_own_bar_shares_the_score_even_above_the_play_screen) {
    startToHome();
    openAbovePlayScreen();
    forget();
    tapOn(*view().shareModule->instagramButton);
    auto made = shares();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(has(made[0], "\"askForHelpCharacterInstagram\"")) << made[0];
    EXPECT_TRUE(has(made[0], "\"width\":720") && has(made[0], "\"height\":1280")) << made[0];
    EXPECT_TRUE(sent(SignalsManager::ON_LIGHTBOX_SHOW).empty()) << "no waiting message";
    EXPECT_TRUE(sent(SignalsManager::ON_SOUND_TRIGGEDED).empty()) << "no sound";

    // The same ids from another sender, or from none, are not the overlay's.
    for (const char* sender : {"GRID", ""}) {
        Payload tap{{"id", "acceptInstagram"}, {"x", nullptr}, {"y", nullptr}};
        if (*sender) tap.set("senderID", sender);
        send(SignalsManager::ON_BUTTON_CLICKED, tap);
    }
    made = shares();
    ASSERT_EQ(made.size(), 2u) << "the play screen shares its own once, the score overlay never";
}

}  // namespace
