// The score overlay's mediator on the real bundle: the game-service buttons signed in and out
// (the sign-in handshake, a sign-out, a success before the overlay is built, the iOS boards),
// and the share bar's taps routed by their sender.
#include "src/com/mediator/ScoreMediator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/BitmapData.hpp"
#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/screenshot/Screenshot.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/views/sections/GridView.hpp"
#include "tests/game/support/ScoreOverlayFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::Payload;
using brellmoor::SignalsManager;

// Taps the real score overlay and judges the outcome by two records: the signals heard since the
// last forget(), and the journal of service calls. forget() leaves the journal alone, so signals
// are counted outright while journal lines are often measured against an earlier count. A
// signed-out tap on a board runs from the sign-in request through the sign-in to the delayed
// action, which opens the board. The share tests use the same journal filter for the social
// service and check the sender, the picture and the moment it was captured.
class ScoreButtons : public testsupport::ScoreOverlayFixture {
protected:
    // The journal lines of one service's calls, set-up lines left out.
    std::vector<std::string> calls(const std::string& service) const {
        std::vector<std::string> out;
        for (const auto& line : journal()) {
            // Key and value are matched with their quotes, so a service whose name merely begins
            // the same way is not counted.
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
        // Reads the whole journal, because calls() drops the signIn lines and would make this
        // count 0.
        const auto lines = journal();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return has(l, "\"signIn\""); });
    }
    static bool has(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }
};

struct BoardCase {
    // Becomes the test's suffix in the suite below, so googletest needs it unique and made of
    // letters, digits and underscores.
    const char* name;
    bool points;  // the points board, else the characters board
};

class ScoreBoards : public ScoreButtons, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(ScoreBoards, signed_out_a_tap_signs_in_and_the_board_opens_once_without_a_second_tap) {
    const bool points = GetParam().points;
    const std::string board =
        points ? Constants::LEADERBOARD_ANDROID_POINTS_ID : Constants::LEADERBOARD_ANDROID_CHARACTERS_ID;
    startWithSave({});  // a second run: no sign-in of its own
    ASSERT_FALSE(brellmoor::User::getInstance().isLoggedInGameCenter);
    openFromHome();
    EXPECT_EQ(view().gameCenterButton->getID(), "login_gamecenter");
    const auto signInsBefore = signIns();
    forget();
    // The test does not move the clock on between this tap and the next checks, so the request is
    // seen while its sign-in is still pending. The board's id travels in the request and comes
    // back in the delayed action.
    driver_->tapOn(*(points ? view().leaderboard1Button : view().leaderboard2Button));
    EXPECT_EQ(sentIds(SignalsManager::CALL_TO_AUTHENTICATE), std::vector<std::string>{board});
    EXPECT_TRUE(boardsShown().empty()) << "the board waits for the sign-in";

    seconds(1.0);
    EXPECT_EQ(signIns(), signInsBefore + 1);
    EXPECT_EQ(sent(SignalsManager::ON_AUTH_SUCCEEDED).size(), 1u);
    EXPECT_EQ(sentIds(SignalsManager::DELAYED_GAME_CENTER_ACTION), std::vector<std::string>{board});
    EXPECT_EQ(view().gameCenterButton->getID(), "leaderboard");
    EXPECT_EQ(view().gameCenterButton->getState(), 1);
    auto shown = boardsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(has(shown[0], "\"showLeaderboard\"") && has(shown[0], board)) << shown[0];

    // Signed in, a tap opens the board at once.
    forget();
    tapOn(points ? *view().leaderboard1Button : *view().leaderboard2Button);
    EXPECT_TRUE(sent(SignalsManager::CALL_TO_AUTHENTICATE).empty());
    // The journal outlives forget(): the board opened after the sign-in and the one opened by this
    // tap make 2, while the sign-in count stays where the first tap left it.
    EXPECT_EQ(boardsShown().size(), 2u);
    EXPECT_EQ(signIns(), signInsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, ScoreBoards,
                         ::testing::Values(BoardCase{"points", true}, BoardCase{"characters", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreButtons, a_refused_sign_in_shows_nothing_and_the_next_tap_signs_in_again) {
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the game starts.
    std::ofstream(folder_ / "services.json") << R"({"signedIn": false})";
    startWithSave({});
    openFromHome();
    const auto signInsBefore = signIns();
    for (int tapCount = 1; tapCount <= 2; ++tapCount) {
        tapOn(*view().leaderboard2Button);
        seconds(1.0);
        // With n sign-ins before the loop, the counts must be n + 1 and then n + 2: a refusal may
        // leave nothing pending that swallows the second tap.
        EXPECT_EQ(signIns(), signInsBefore + tapCount);
    }
    EXPECT_TRUE(boardsShown().empty());
    EXPECT_EQ(view().gameCenterButton->getID(), "login_gamecenter");
}

TEST_F(ScoreButtons, the_achievements_button_signs_in_and_the_achievements_screen_follows) {
    startWithSave({});
    openFromHome();
    forget();
    tapOn(*view().gameCenterButton);
    EXPECT_TRUE(sent(SignalsManager::CALL_TO_AUTHENTICATE).empty()) << "the controller signs in for this id itself";
    seconds(1.0);
    EXPECT_EQ(sentIds(SignalsManager::DELAYED_GAME_CENTER_ACTION),
              std::vector<std::string>{Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS});
    auto shown = boardsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(has(shown[0], "\"showAchievements\"")) << shown[0];
    EXPECT_EQ(view().gameCenterButton->getID(), "leaderboard");
}

// The service signs the player out a second after each sign-in.
constexpr const char* signsOutSoon = R"({"signOutSeconds": 1})";

TEST_F(ScoreButtons, after_a_sign_out_every_game_service_button_signs_in_again) {
    std::ofstream(folder_ / "services.json") << signsOutSoon;
    startToHome();  // the first run signs in by itself
    openFromHome();
    ASSERT_EQ(view().gameCenterButton->getID(), "leaderboard");
    seconds(1.5);
    ASSERT_FALSE(brellmoor::User::getInstance().isLoggedInGameCenter) << "the sign-out clears the flag";

    struct Press {
        brellmoor::AButton* button;
        std::string action;
        const char* screen;
    };
    // The achievements button is expected to send CALL_TO_AUTHENTICATE here, unlike in the test
    // above, where it still had its login_gamecenter id when tapped. Here the first sign-in had
    // already turned it to leaderboard.
    const std::vector<Press> presses = {
        {view().leaderboard1Button, Constants::LEADERBOARD_ANDROID_POINTS_ID, "\"showLeaderboard\""},
        {view().leaderboard2Button, Constants::LEADERBOARD_ANDROID_CHARACTERS_ID, "\"showLeaderboard\""},
        {view().gameCenterButton, Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS, "\"showAchievements\""}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.action);
        ASSERT_FALSE(brellmoor::User::getInstance().isLoggedInGameCenter);
        const auto signInsBefore = signIns();
        const auto shownBefore = boardsShown().size();
        forget();
        tapOn(*press.button);
        EXPECT_EQ(sentIds(SignalsManager::CALL_TO_AUTHENTICATE), std::vector<std::string>{press.action});
        // Long enough for the sign-in and its screen, yet short of the sign-out that comes 1
        // second after the sign-in. A sign-in at 0.5 at the latest is signed out by 1.5, which is
        // where the further second below brings the clock, so the next press starts signed out.
        seconds(0.5);
        EXPECT_EQ(signIns(), signInsBefore + 1) << "one sign-in per press";
        const auto shown = boardsShown();
        ASSERT_EQ(shown.size(), shownBefore + 1);
        EXPECT_TRUE(has(shown.back(), press.screen)) << shown.back();
        seconds(1.0);  // signed out again
    }
}

TEST_F(ScoreButtons, a_sign_in_before_the_overlay_is_built_leaves_the_signed_in_button) {
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_ASSETS_COMPLETED));
    // Sent by hand between the end of asset loading and the home screen, so the button must get
    // its signed-in face when it is built, not from hearing this signal.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_AUTH_SUCCEEDED, Payload{});
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED));
    EXPECT_EQ(view().gameCenterButton->getID(), "leaderboard");
    EXPECT_EQ(view().gameCenterButton->getState(), 1);
}

TEST_F(ScoreButtons, the_ios_boards_are_game_centers_and_sign_in_first_too) {
    std::ofstream(folder_ / "services.json") << signsOutSoon;
    launch();
    // Set after launch() but before the run to the home screen, during which the overlay is built,
    // so its buttons take the iOS ids checked below.
    Constants::OS = Constants::iOS;
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED));
    seconds(0.6);
    openFromHome();
    EXPECT_EQ(view().leaderboard1Button->getID(), Constants::LEADERBOARD_POINTS_ID);
    EXPECT_EQ(view().leaderboard2Button->getID(), Constants::LEADERBOARD_CHARACTERS_ID);
    EXPECT_DOUBLE_EQ(panelX(*view().gameCenterButton), 86 * scale());
    seconds(1.5);
    ASSERT_FALSE(brellmoor::User::getInstance().isLoggedInGameCenter) << "signed out again";

    tapOn(*view().leaderboard2Button);
    const auto asked = heardOf(SignalsManager::CALL_TO_AUTHENTICATE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payloadId, Constants::LEADERBOARD_CHARACTERS_ID);
    seconds(0.5);
    auto shown = boardsShown();
    ASSERT_EQ(shown.size(), 1u);
    // The quotes around the id keep a longer id that merely contains it from matching.
    EXPECT_TRUE(has(shown[0], "\"" + Constants::LEADERBOARD_CHARACTERS_ID + "\"")) << shown[0];
}

class ScoreShares : public ScoreButtons {
protected:
    // The shares the service was asked for: a Facebook dialog, a tweet sheet or an Instagram image.
    std::vector<std::string> shares() const {
        std::vector<std::string> out;
        // Anything else the social service is asked for is left out, so the counts below are of
        // shares alone.
        for (const auto& line : calls("social"))
            if (has(line, "\"shareDialog\"") || has(line, "\"showTweetSheet\"") || has(line, "\"shareImage\""))
                out.push_back(line);
        return out;
    }
};

TEST_F(ScoreShares, only_the_overlays_own_bar_shares_the_score_even_above_the_play_screen) {
    startToHome();
    openAbovePlayScreen();
    forget();
    tapOn(*view().shareModule->instagramButton);
    auto made = shares();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(has(made[0], "\"shareImage\"")) << made[0];
    EXPECT_TRUE(has(made[0], "\"width\":720") && has(made[0], "\"height\":1280")) << made[0];
    EXPECT_TRUE(sent(SignalsManager::ON_LIGHTBOX_SHOW).empty()) << "no waiting message";
    EXPECT_TRUE(sent(SignalsManager::ON_SOUND_TRIGGEDED).empty()) << "no sound";

    // The same ids from another sender, or from none, are not the overlay's.
    for (const char* sender : {"GRID", ""}) {
        Payload tap{{"id", "acceptInstagram"}, {"x", nullptr}, {"y", nullptr}};
        // An empty name ends at its first character, so the second payload has no senderID key at
        // all rather than an empty one.
        if (*sender) tap.set("senderID", sender);
        send(SignalsManager::ON_BUTTON_CLICKED, tap);
    }
    made = shares();
    // The overlay's share from the tap and the play screen's own make 2; an overlay that ignored
    // the sender would add to that.
    ASSERT_EQ(made.size(), 2u) << "the play screen shares its own once, the score overlay never";
}

struct ShareCase {
    const char* button;
    const char* call;  // the service's call
    bool waits;        // the click sound and the waiting message
    bool captured;     // the call carries the stage-size capture
};

class ScoreShareButtons : public ScoreShares, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ScoreShareButtons, share_the_score_once_from_above_home_and_the_play_screen) {
    const ShareCase c = GetParam();
    // Looks the button up afresh at each call. An id other than the first two means Instagram, so
    // a row for a new button needs its own branch here.
    const auto button = [this, &c]() -> const engine::DisplayObject& {
        auto& bar = *view().shareModule;
        const std::string id = c.button;
        if (id == "facebook_button") return *bar.facebookButton;
        if (id == "twitter_button") return *bar.twitterButton;
        return *bar.instagramButton;
    };
    startToHome();
    // HOME comes first because that pass closes the overlay at its end, leaving the play screen
    // pass to open it anew. The last pass breaks out before the close, as nothing follows it.
    for (const bool onPlayScreen : {false, true}) {
        SCOPED_TRACE(onPlayScreen ? "above the play screen" : "above HOME");
        if (onPlayScreen) openAbovePlayScreen();
        else openFromHome();
        const auto before = shares().size();
        forget();
        tapOn(button());
        seconds(1.2);
        const auto made = shares();
        ASSERT_EQ(made.size(), before + 1);
        EXPECT_TRUE(has(made.back(), std::string("\"") + c.call + "\"")) << made.back();
        if (c.captured) {
            EXPECT_TRUE(has(made.back(), "\"width\":720") && has(made.back(), "\"height\":1280")) << made.back();
        }
        const auto sounds = sentIds(SignalsManager::ON_SOUND_TRIGGEDED);
        // Counts this one sound only, so other sounds heard in the same stretch do not upset the
        // result.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Constants::SOUND_CLICK_1), c.waits ? 1 : 0);
        EXPECT_EQ(sent(SignalsManager::ON_LIGHTBOX_SHOW).size(), c.waits ? 1u : 0u);
        seconds(2.0);
        if (onPlayScreen) break;
        send(SignalsManager::ON_CLOSE_OVERLAY, Payload{{"id", Constants::SCORE}});
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bar, ScoreShareButtons, ::testing::Values(
    ShareCase{"facebook_button", "shareDialog", true, false},
    ShareCase{"twitter_button", "showTweetSheet", true, true},
    ShareCase{"acceptInstagram", "shareImage", false, true}),
    [](const auto& info) { return std::string(info.param.button); });
// clang-format on

TEST_F(ScoreShares, the_facebook_tap_posts_the_score_inside_its_own_dispatch) {
    startToHome();
    openFromHome();
    forget();
    tapOn(*view().shareModule->facebookButton);
    // Only the first id is tapped; the game sends the second in answer to it. The list is in the
    // order heard, so the post must come after its tap.
    EXPECT_EQ(sentIds(SignalsManager::ON_BUTTON_CLICKED),
              (std::vector<std::string>{"facebook_button", "acceptFBPostScore"}));
    EXPECT_EQ(sent(SignalsManager::ON_FB_LIGHTBOX_HIDE).size(), 1u);
}

// The digest the share stand-in journals for a picture.
std::string digestOf(const engine::BitmapData& image) {
    std::uint64_t digest = 14695981039346656037ull;
    // The pixel goes in before the multiplication, so the order of the pixels matters as well as
    // their values. The product wraps at 64 bits, which unsigned arithmetic defines. Any change
    // here must keep step with the digest in the journal, or equal pictures would compare as
    // different.
    for (std::uint32_t pixel : image.pixels()) digest = (digest ^ pixel) * 1099511628211ull;
    // Sixteen hex digits and the closing zero make 17; a digest of 255 would print as
    // 00000000000000ff.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return hex;
}

TEST_F(ScoreShares, the_tweet_shows_the_overlay_as_it_was_at_the_tap) {
    startWithSave({.points = 200, .golds = 2});
    openFromHome();
    // The reference picture is taken straight after this tap, before the win or any advance of the
    // clock by the test can change the overlay.
    driver_->tapOn(*view().shareModule->twitterButton);
    const std::string atTheTap = digestOf(*brellmoor::Screenshot::generateSprite(view()));
    // A win lands within the second: its refresh changes the overlay before the sheet opens.
    brellmoor::WinCharacterCommand(firstCharacterId(), 1000, 1, false, 0);
    seconds(1.2);
    // The save began at 200 points, so 300 shows that the win has reached the overlay.
    ASSERT_EQ(view().textsObject.at(Constants::POINTS_TEXT)->getText(), "300");
    const std::string afterTheWin = digestOf(*brellmoor::Screenshot::generateSprite(view()));
    // Without this difference the digest check below would pass for a picture taken at either
    // moment and prove nothing.
    ASSERT_NE(atTheTap, afterTheWin);
    const auto made = shares();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(has(made[0], "\"showTweetSheet\"")) << made[0];
    EXPECT_TRUE(has(made[0], "\"digest\":\"" + atTheTap + "\"")) << made[0] << "\nat the tap: " << atTheTap;
}

}  // namespace
