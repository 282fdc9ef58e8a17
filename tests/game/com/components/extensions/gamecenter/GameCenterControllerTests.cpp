// The iOS game-service controller, run with the platform set to iOS: a sign-in at every start,
// the banners, the per-level all-gold achievements, the leaderboard button and the handshake.
#include "src/com/components/extensions/gamecenter/GameCenterController.hpp"

#include <gtest/gtest.h>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/GameServiceFixture.hpp"

using brellmoor::Constants;
using brellmoor::GameCenterController;
using brellmoor::Payload;
using brellmoor::SignalsManager;
using brellmoor::TWDataBase;
using brellmoor::User;
using Calls = std::vector<std::string>;

namespace {

const std::string& PIXEL = Constants::GC_ACHIEVEMENT_1ST_PIXEL;
const std::string& GOLD = Constants::GC_ACHIEVEMENT_1ST_GOLD;
const std::string& POINTS = Constants::LEADERBOARD_POINTS_ID;
const std::string& CHARACTERS = Constants::LEADERBOARD_CHARACTERS_ID;
// A successful sign-in leaves these two entries, in this order. A refused one differs only in the
// first, which then ends in "refused" instead of "signedIn".
const Calls SIGN_IN = {"authenticateLocalPlayer signedIn", "showDeferredAuthentication"};

// Takes the left list by value, so chaining onto a shared constant such as SIGN_IN extends a copy
// and leaves the constant as it was for the next test.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class GameCenterControllerTest : public testsupport::GameServiceFixture {
protected:
    // A new run of the iOS build, up to the controller's set-up.
    GameCenterController& launch() {
        // The platform has to be set before startGame(), so that the whole start-up runs as iOS.
        // The sign-in is only requested here: its answer arrives during settle(), so login state
        // is checked after that.
        Constants::OS = Constants::iOS;
        startGame();
        auto& controller = GameCenterController::getInstance();
        controller.initialize();
        return controller;
    }
    // Ends the current run and keeps the save, which lets a test carry state from one start to the
    // next. Call launch() afterwards to bring the game up again.
    void newRun() {
        restartApp();
        Constants::OS = Constants::iOS;
    }
    // Sends the signal a pressed button would send, so the controller's reaction is tested without
    // building any screen.
    void click(const std::string& id) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", id}});
    }
};

}  // namespace

TEST_F(GameCenterControllerTest, every_start_turns_the_banners_on_and_signs_in) {
    // The second pass matters most: it shows that the sign-in is repeated at a later start rather
    // than being spent on the first one.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        newRun();
        auto& controller = launch();
        // takeCalls() also empties the list, so the later check in this pass sees only what
        // settle() added. The extra parentheses keep the commas inside the braces from splitting
        // the macro's arguments.
        EXPECT_EQ(takeCalls(), (Calls{"create", "showAchievementBanners true"} + SIGN_IN));
        settle();
        EXPECT_TRUE(controller.isLoggedIn());
        EXPECT_TRUE(User::getInstance().isLoggedInGameCenter);
        EXPECT_EQ(takeCalls(), Calls{"loadAchievementProgress"});
        // The first-run flag is not the iOS build's.
        EXPECT_TRUE(TWDataBase::getInstance().getUser()->firstGPS);
    }
}

TEST_F(GameCenterControllerTest, wins_report_the_ios_achievements_with_their_bonus) {
    // One win on a prepared save: `calls` is what that win alone must send, in order, and `total`
    // is the punctuationGC expected afterwards.
    struct Case {
        const char* what;
        std::vector<std::string> setup;  // SQL on the save before the run
        int level, place, tries;
        Calls calls;
        long long total;
    };
    // Puts every character of the level in gold. A case appends " AND name<>'c1_25'" to leave one
    // open, so that the win under test is the one that completes the level.
    const std::string level1Gold = "UPDATE personajes SET state='completed', tries=1, points=100 WHERE level='LEVEL1'";
    const std::string level2Gold = "UPDATE personajes SET state='completed', tries=1, points=100 WHERE level='LEVEL2'";
    const std::string taken = "'" + Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER + "'";
    // Marks the one-time achievements and those of level 1 as already reported. Without it they
    // would be sent too and mix with the level 2 calls that the third case looks for.
    const std::string earlierLevel = "UPDATE gcachievements SET achi_1st_pixel=" + taken + ", achi_1st_gold=" + taken +
                                     ", achi_level_1=" + taken + ", achi_level_1_all_golds=" + taken +
                                     ", achi_all_golds_level=" + taken;
    // Progress is loaded once after the reports and once more for each accepted unlock: two
    // unlocks give 1 + 2 = 3 loads, three give 1 + 3 = 4. This list holds the last two.
    const Calls accepted2 = {"loadAchievementProgress", "loadAchievementProgress"};
    // Totals are 100 for the win plus bonuses of 15. A level's two achievements bring one bonus
    // between them, so the third case gives 100 + 15 = 115, and the second, with the all-golds
    // achievement added, 100 + 15 + 15 = 130. The characters score counts completed rows, prepared
    // ones included: 24 + 1 = 25, then 25 + 24 + 1 = 50.
    const std::vector<Case> cases = {
        {"first win, first attempt",
         {},
         1,
         1,
         1,
         Calls{"unlockAchievement " + PIXEL + " accepted", "unlockAchievement " + GOLD + " accepted",
               "submitScore " + POINTS + " 130 accepted", "submitScore " + CHARACTERS + " 1 accepted",
               "loadAchievementProgress"} +
             accepted2,
         130},
        {"first level all in gold",
         // The save's first character and first gold earned their achievements when they were won.
         {level1Gold + " AND name<>'c1_25'", "UPDATE usuario SET golds=24",
          "UPDATE gcachievements SET achi_1st_pixel=" + taken + ", achi_1st_gold=" + taken},
         1,
         25,
         1,
         Calls{"unlockAchievement " + Constants::GC_ACHIEVEMENT_ALL_GOLDS + " accepted",
               "unlockAchievement " + Constants::GC_ACHIEVEMENT_LEVEL_1_COMPLETED + " accepted",
               "unlockAchievement " + Constants::GC_ACHIEVEMENT_LEVEL_1_COMPLETED_ALL_GOLDS + " accepted",
               "submitScore " + POINTS + " 130 accepted", "submitScore " + CHARACTERS + " 25 accepted",
               "loadAchievementProgress", "loadAchievementProgress"} +
             accepted2,
         130},
        {"a later level all in gold",
         {level1Gold, level2Gold + " AND name<>'c2_25'", earlierLevel},
         2,
         25,
         1,
         Calls{"unlockAchievement " + Constants::GC_ACHIEVEMENT_LEVEL_2_COMPLETED + " accepted",
               "unlockAchievement " + Constants::GC_ACHIEVEMENT_LEVEL_2_COMPLETED_ALL_GOLDS + " accepted",
               "submitScore " + POINTS + " 115 accepted", "submitScore " + CHARACTERS + " 50 accepted",
               "loadAchievementProgress"} +
             accepted2,
         115},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own save, or achievements and points from the previous one would
        // change its calls and total.
        freshSave();
        Constants::OS = Constants::iOS;
        // This first start provides the save that the SQL edits. The run under test starts after
        // the edits, so it works from the changed rows.
        startGame();
        for (const auto& sql : c.setup) execOnFile(sql);
        newRun();
        launch();
        settle();
        // Drops the start-up and sign-in calls, leaving only those of the win for the comparison.
        takeCalls();
        win(c.place, c.tries, false, c.level);
        EXPECT_EQ(takeCalls(), c.calls);
        EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, c.total);
    }
    // These two checks read the save left by the last case, so the level 2 case has to stay at the
    // end of the list.
    EXPECT_EQ(status("achi_level_2_all_golds"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
    EXPECT_EQ(status("achi_level_2"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
}

TEST_F(GameCenterControllerTest, achievements_earned_before_the_sign_in_are_reported_right_after_it) {
    // The answers are set before the run starts because the sign-in is requested during launch().
    answers(R"({"signedIn": false})");
    newRun();
    launch();
    settle();
    win(1);
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    takeCalls();

    // With no overrides the service accepts the sign-in.
    answers(R"({})");
    newRun();
    launch();
    settle();
    // Reporting at sign-in sends both unlocks and the points but, unlike a win, no characters
    // score. The points are still 130: the bonuses were added when the achievements were earned,
    // and are not added again here.
    EXPECT_EQ(takeCalls(), (Calls{"create", "showAchievementBanners true"} + SIGN_IN +
                            Calls{"unlockAchievement " + PIXEL + " accepted", "unlockAchievement " + GOLD + " accepted",
                                  "submitScore " + POINTS + " 130 accepted", "loadAchievementProgress",
                                  // one for each unlock the service took
                                  "loadAchievementProgress", "loadAchievementProgress"}));
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
    EXPECT_EQ(status("achi_1st_gold"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
}

TEST_F(GameCenterControllerTest, the_buttons_and_the_overlay_handshake) {
    answers(R"({"signedIn": false})");
    newRun();
    launch();
    settle();
    takeCalls();
    // Signed out, the points board waits for the overlay's sign-in request.
    click("leaderboard");
    // The click neither opens the board nor starts a sign-in by itself.
    EXPECT_TRUE(takeCalls().empty());
    click("login_gamecenter");
    settle();
    EXPECT_EQ(takeCalls(), (Calls{"authenticateLocalPlayer refused", "showDeferredAuthentication"}));
    EXPECT_FALSE(User::getInstance().isLoggedInGameCenter);

    // The score overlay's boards ask with CALL_TO_AUTHENTICATE here too, and get their action back.
    answers(R"({"signOutSeconds": 1})");
    // Recording starts before the request, so that both signals are caught, and their order with
    // them.
    record({SignalsManager::ON_AUTH_SUCCEEDED, SignalsManager::DELAYED_GAME_CENTER_ACTION});
    SignalsManager::getInstance().dispatchSignal(SignalsManager::CALL_TO_AUTHENTICATE,
                                                 Payload{{"id", Constants::LEADERBOARD_ANDROID_POINTS_ID}});
    settle();
    // Success is announced before the action is handed back. The id returns exactly as it was
    // sent, the Android one even on this platform.
    EXPECT_EQ(heard_,
              (Calls{"ON_AUTH_SUCCEEDED", "DELAYED_GAME_CENTER_ACTION " + Constants::LEADERBOARD_ANDROID_POINTS_ID}));
    EXPECT_TRUE(User::getInstance().isLoggedInGameCenter);
    takeCalls();
    click("leaderboard");
    // Once signed in, the button opens the board directly, under the iOS id.
    EXPECT_EQ(takeCalls(), Calls{"showLeaderboard " + POINTS});
    // Runs past the one second after which the service signs the player out. Both the user's flag
    // and the controller's own state must follow.
    runFrames(70);
    EXPECT_FALSE(User::getInstance().isLoggedInGameCenter);
    EXPECT_FALSE(GameCenterController::getInstance().isLoggedIn());
}

TEST_F(GameCenterControllerTest, an_unavailable_service_is_never_asked_and_wins_are_kept_for_later) {
    answers(R"({"gameServiceSupported": false})");
    newRun();
    launch();
    click("leaderboard");
    click("login_gamecenter");
    win(1);
    settle();
    // Nothing was taken from the list earlier, so this covers the whole run: after "create" there
    // is no banner setting, sign-in, board or report.
    EXPECT_EQ(takeCalls(), Calls{"create"});
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    EXPECT_EQ(status("achi_1st_gold"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    // The bonuses do not depend on the service: 100 + 2 * 15.
    EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, 130);
}

TEST_F(GameCenterControllerTest, at_start_a_level_all_in_gold_left_unearned_earns_its_own_achievement_too) {
    answers(R"({"signedIn": false})");
    Constants::OS = Constants::iOS;
    startGame();
    execOnFile("UPDATE personajes SET state='completed', tries=1, points=100 WHERE level='LEVEL1'");
    // Keeps the player's totals in step with the edited characters: 25 golds at 100 points each
    // make 2500.
    execOnFile("UPDATE usuario SET punctuation=2500, punctuationGC=2500, golds=25");
    newRun();
    launch();
    settle();
    // No win takes place in this test, so all five must have been earned by the start-up itself.
    // They stay offline because the sign-in was refused.
    for (const char* column :
         {"achi_1st_pixel", "achi_1st_gold", "achi_all_golds_level", "achi_level_1", "achi_level_1_all_golds"}) {
        EXPECT_EQ(status(column), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE) << column;
    }
    // Level 2 has no golds, which shows that the start-up judges each level by its own characters.
    EXPECT_EQ(status("achi_level_2_all_golds"), Constants::ACHIEVEMENT_STATUS_NO_COMPLETED);
    // Five achievements bring four bonuses, since the level's pair shares one: 2500 + 60 = 2560.
    EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, 2500 + 4 * 15) << "the level's own bonus as well";
}
