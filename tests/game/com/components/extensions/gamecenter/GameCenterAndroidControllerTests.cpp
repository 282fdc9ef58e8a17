// The Android game-service controller on a real save and the stand-in service: the first-run
// sign-in, what a win reports or stores, the retry of unsent achievements, sign-outs, and the
// handshake with the score overlay.
#include "src/com/components/extensions/gamecenter/GameCenterAndroidController.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/GameServiceFixture.hpp"
#include "tests/game/support/SaveRefusal.hpp"

using brellmoor::Constants;
using brellmoor::GameCenterAndroidController;
using brellmoor::Payload;
using brellmoor::SignalsManager;
using brellmoor::TWDataBase;
using brellmoor::User;
using Calls = std::vector<std::string>;

namespace {

// References bind without reading the strings, so it doesn't matter in which order the statics of
// different source files are set up.
const std::string& PIXEL = Constants::GC_ANDROID_ACHIEVEMENT_1ST_PIXEL;
const std::string& GOLD = Constants::GC_ANDROID_ACHIEVEMENT_1ST_GOLD;
const std::string& POINTS = Constants::LEADERBOARD_ANDROID_POINTS_ID;
const std::string& CHARACTERS = Constants::LEADERBOARD_ANDROID_CHARACTERS_ID;

// The tests act as the screens do, by sending button and sign-in signals, and then read what
// reached the service. takeCalls hands out the calls made since it was last asked, so a bare
// takeCalls() drops those of the preparation.
class GameCenterAndroidControllerTest : public testsupport::GameServiceFixture {
protected:
    // The controller as the home screen's first showing makes it.
    GameCenterAndroidController& launch() {
        // The save comes first because the launch works on it: it clears the first-run flag and
        // earns achievements that the saved counts show as reached.
        startGame();
        auto& controller = GameCenterAndroidController::create();
        controller.initialize();
        return controller;
    }
    void click(const std::string& id) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, Payload{{"id", id}});
    }
    void callToAuthenticate(const std::string& action) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::CALL_TO_AUTHENTICATE, Payload{{"id", action}});
    }
    bool signedIn() const { return User::getInstance().isLoggedInGameCenter; }
};

}  // namespace

TEST_F(GameCenterAndroidControllerTest, the_first_run_signs_in_by_itself_whatever_the_answer_and_later_runs_do_not) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        freshSave();
        answers(accepted ? R"({"signedIn": true})" : R"({"signedIn": false})");
        auto& controller = launch();
        // The flag is cleared in memory and in the save as soon as the sign-in is asked for,
        // before any answer. A refusal therefore uses up the automatic attempt too, and the player
        // isn't asked again at each start.
        EXPECT_FALSE(controller.firstGPS());
        EXPECT_FALSE(TWDataBase::getInstance().getUser()->firstGPS);
        EXPECT_EQ(takeCalls(), (Calls{"create", std::string("signIn ") + (accepted ? "signedIn" : "refused")}));
        // The answer comes on a later frame, never inside the request.
        EXPECT_FALSE(signedIn());
        settle();
        EXPECT_EQ(signedIn(), accepted);
        EXPECT_EQ(controller.isLoggedIn(), accepted);

        restartApp();
        launch();
        settle();
        // The second run finds the cleared flag in the save and just creates the service. Being
        // signed in isn't carried over from the run before.
        EXPECT_EQ(takeCalls(), Calls{"create"});
        EXPECT_FALSE(signedIn());
    }
}

TEST_F(GameCenterAndroidControllerTest, an_unsupported_service_is_never_asked_and_keeps_the_first_run_flag) {
    answers(R"({"gameServiceSupported": false})");
    auto& controller = launch();
    click("login_gamecenter");
    callToAuthenticate(POINTS);
    win(1);
    settle();
    // Not even create reaches the service, although a button, an overlay request and a win all had
    // reason to call it. The first-run flag stays set, so the automatic sign-in isn't used up on a
    // device that can't do it.
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_TRUE(controller.firstGPS());
    EXPECT_TRUE(TWDataBase::getInstance().getUser()->firstGPS);
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    // The game-service total grows without a service too: 100 points for the win, plus 15 each for
    // the first win and the first gold, give 130.
    EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, 130);
}

TEST_F(GameCenterAndroidControllerTest, a_win_while_signed_in_reports_its_achievements_and_both_scores) {
    struct Case {
        const char* what;
        int tries;
        bool thunderbolt;
        Calls calls;
        long long total;
    };
    // Each new achievement here adds 15 to the service total and is unlocked before the scores go
    // out, so the score already holds the bonus: 100 + 15 + 15 = 130, and at the second attempt 75
    // + 15 = 90. A thunderbolt win is reported like a first attempt, gold included.
    const std::vector<Case> cases = {
        {"first attempt",
         1,
         false,
         {"unlockAchievement " + PIXEL + " accepted", "unlockAchievement " + GOLD + " accepted",
          "submitScore " + POINTS + " 130 accepted", "submitScore " + CHARACTERS + " 1 accepted"},
         130},
        {"second attempt",
         2,
         false,
         {"unlockAchievement " + PIXEL + " accepted", "submitScore " + POINTS + " 90 accepted",
          "submitScore " + CHARACTERS + " 1 accepted"},
         90},
        {"thunderbolt",
         1,
         true,
         {"unlockAchievement " + PIXEL + " accepted", "unlockAchievement " + GOLD + " accepted",
          "submitScore " + POINTS + " 130 accepted", "submitScore " + CHARACTERS + " 1 accepted"},
         130},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshSave();
        launch();
        settle();
        ASSERT_TRUE(signedIn());
        takeCalls();
        win(1, c.tries, c.thunderbolt);
        EXPECT_EQ(takeCalls(), c.calls);
        EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, c.total);
        EXPECT_EQ(User::getInstance().punctuationGC, c.total);
        EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
        // Four calls mean two unlocks and two scores, so the gold was earned; three mean that it
        // wasn't.
        EXPECT_EQ(status("achi_1st_gold"), c.calls.size() == 4 ? Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER
                                                               : Constants::ACHIEVEMENT_STATUS_NO_COMPLETED);
    }
    // A later win earns nothing new and still submits both boards.
    win(2);
    // This goes on from the last case of the loop, so the total is 130 + 100 = 230 and the second
    // board shows two characters.
    EXPECT_EQ(takeCalls(),
              (Calls{"submitScore " + POINTS + " 230 accepted", "submitScore " + CHARACTERS + " 2 accepted"}));
}

// Each level in turn finished all in gold: the level's completion and, once, the first level all in
// gold are reported; the nine per-level all-gold achievements belong to the other platform only.
TEST_F(GameCenterAndroidControllerTest, levels_won_all_in_gold_never_award_the_per_level_all_gold_achievements) {
    using C = Constants;
    // Index level - 1 holds the id of that level's achievement, so the order of this list counts.
    const std::vector<const std::string*> completed = {
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_1_COMPLETED, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_2_COMPLETED,
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_3_COMPLETED, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_4_COMPLETED,
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_5_COMPLETED, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_6_COMPLETED,
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_7_COMPLETED, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_8_COMPLETED,
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED};
    const std::vector<const std::string*> allGolds = {
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_1_COMPLETED_ALL_GOLDS, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_2_COMPLETED_ALL_GOLDS,
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_3_COMPLETED_ALL_GOLDS, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_4_COMPLETED_ALL_GOLDS,
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_5_COMPLETED_ALL_GOLDS, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_6_COMPLETED_ALL_GOLDS,
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_7_COMPLETED_ALL_GOLDS, &C::GC_ANDROID_ACHIEVEMENT_LEVEL_8_COMPLETED_ALL_GOLDS,
        &C::GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED_ALL_GOLDS};
    launch();
    settle();
    ASSERT_TRUE(signedIn());
    Calls unlocked;
    for (int level = 1; level <= 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto& db = TWDataBase::getInstance();
        auto characters = db.getPersonajesLevel("LEVEL" + std::to_string(level));
        // Twenty-four characters are marked as golds straight in the save, which announces no win
        // and so earns nothing yet. The last one is left for win(25) below, whose announcement
        // then finds the level complete. Writing i + 1 < size() also avoids subtracting from an
        // unsigned size.
        for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
            characters[i].state = Constants::COMPLETED;
            characters[i].tries = 1;
            characters[i].points = 100;
            db.updatePersonaje(characters[i]);
        }
        takeCalls();
        win(25, 1, false, level);
        // Checked first: with fewer than 25 golds, the absence of the all-gold unlocks below would
        // prove nothing.
        ASSERT_EQ(db.getGoldsPerLevel(level), 25);
        const Calls calls = takeCalls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "unlockAchievement " + *completed[level - 1] + " accepted"),
                  calls.end());
        for (const auto& call : calls)
            if (call.rfind("unlockAchievement ", 0) == 0) unlocked.push_back(call);
        // All nine ids are searched for in the calls of each level, so an unlock sent for the
        // wrong level would be caught as well.
        for (const auto* id : allGolds)
            for (const auto& call : calls) EXPECT_EQ(call.find(*id), std::string::npos) << call;
        EXPECT_EQ(status("achi_level_" + std::to_string(level) + "_all_golds"), C::ACHIEVEMENT_STATUS_NO_COMPLETED);
        EXPECT_EQ(status("achi_level_" + std::to_string(level)), C::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
    }
    // Level 1 earns this one. Levels 2 to 9 are all gold too and must not send it again, so over
    // the whole run it is counted exactly once.
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(),
                         "unlockAchievement " + C::GC_ANDROID_ACHIEVEMENT_ALL_GOLDS + " accepted"),
              1);
    EXPECT_EQ(status("achi_all_golds_level"), C::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
}

TEST_F(GameCenterAndroidControllerTest, a_win_while_signed_out_is_stored_and_the_next_sign_in_reports_it_once) {
    answers(R"({"signedIn": false})");
    launch();
    settle();
    takeCalls();
    win(1);
    // Signed out, the win makes no call at all, but its two achievements are kept as completed
    // offline and their bonus is added at once: 100 + 15 + 15 = 130.
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    EXPECT_EQ(status("achi_1st_gold"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, 130);

    answers(R"({"signedIn": true})");
    record({SignalsManager::ON_AUTH_SUCCEEDED, SignalsManager::DELAYED_GAME_CENTER_ACTION});
    callToAuthenticate(POINTS);
    settle();
    // A sign-in sends the unlocks stored as offline and then the points total. The characters
    // board is not part of it; that score goes out with a win.
    EXPECT_EQ(takeCalls(),
              (Calls{"signIn signedIn", "unlockAchievement " + PIXEL + " accepted",
                     "unlockAchievement " + GOLD + " accepted", "submitScore " + POINTS + " 130 accepted"}));
    EXPECT_EQ(heard_, (Calls{"ON_AUTH_SUCCEEDED", "DELAYED_GAME_CENTER_ACTION " + POINTS}));
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
    EXPECT_EQ(status("achi_1st_gold"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);

    // Reported: the sign-in after that has nothing to send.
    click("login_gamecenter");
    settle();
    EXPECT_EQ(takeCalls(), Calls{"signIn signedIn"});
}

TEST_F(GameCenterAndroidControllerTest, a_refused_unlock_stays_unreported_and_is_sent_again_after_the_next_sign_in) {
    answers(R"({"unlockAccepted": false})");
    launch();
    settle();
    takeCalls();
    win(1, 2);
    // The refusal of the unlock holds up neither score. The bonus was given when the achievement
    // was earned, so 75 + 15 = 90 goes out whether or not the service took the unlock.
    EXPECT_EQ(takeCalls(), (Calls{"unlockAchievement " + PIXEL + " refused", "submitScore " + POINTS + " 90 accepted",
                                  "submitScore " + CHARACTERS + " 1 accepted"}));
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    EXPECT_TRUE(logLines.end() !=
                std::find(logLines.begin(), logLines.end(), "[GG] something went wrong: refused by the service"));

    // A later win does not earn it again; the next sign-in sends it again.
    win(2, 2);
    // The achievement is already earned in the save, so this win adds its 75 points without a
    // second bonus: 90 + 75 = 165.
    EXPECT_EQ(takeCalls(),
              (Calls{"submitScore " + POINTS + " 165 accepted", "submitScore " + CHARACTERS + " 2 accepted"}));
    // An empty script puts the service back to its normal answers, and the unlock refused before
    // is accepted this time.
    answers(R"({})");
    click("login_gamecenter");
    settle();
    EXPECT_EQ(takeCalls(), (Calls{"signIn signedIn", "unlockAchievement " + PIXEL + " accepted",
                                  "submitScore " + POINTS + " 165 accepted"}));
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
}

TEST_F(GameCenterAndroidControllerTest, an_unlock_left_unanswered_when_the_app_goes_is_sent_again) {
    launch();
    settle();
    takeCalls();
    auto& user = User::getInstance();
    user.currentGridNum = 1;
    user.setCurrentCharacterNumber(1, 1);
    // The command is built directly because the test has to stop between the request and its
    // answer. It is a temporary that is gone after this line, while the win is announced on a
    // later frame.
    brellmoor::WinCharacterCommand("c1_1", 1000, 2, false, 0);
    // Until ON_WIN_CHARACTER has gone out and the unlock is asked, but not answered.
    while (takeCalls().empty()) runFrames(1);
    // The status is stored as offline before the answer comes, and becomes the reported one when
    // the service accepts. Closing the app in between therefore loses nothing: the next sign-in
    // finds it unsent.
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    restartApp();
    launch();
    click("login_gamecenter");
    settle();
    // The new run doesn't sign in by itself, because the first-run flag was used up before the
    // restart. The one signIn here comes from the button.
    EXPECT_EQ(takeCalls(), (Calls{"create", "signIn signedIn", "unlockAchievement " + PIXEL + " accepted",
                                  "submitScore " + POINTS + " 90 accepted"}));
}

TEST_F(GameCenterAndroidControllerTest, a_sign_out_clears_the_flag_and_the_overlays_next_request_signs_in_again) {
    answers(R"({"signOutSeconds": 2})");
    launch();
    settle();
    ASSERT_TRUE(signedIn());
    takeCalls();
    click("leaderboard");
    EXPECT_EQ(takeCalls(), Calls{"showAchievements"});

    // At 60 frames a second, 130 frames are a little over the two seconds after which the service
    // signs the player out.
    runFrames(130);
    EXPECT_EQ(takeCalls(), Calls{"signedOut"});
    EXPECT_FALSE(signedIn());
    win(1, 2);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);

    // The achievements button keeps its id; signed out, it leaves the sign-in to the overlay's request.
    click("leaderboard");
    // The same button made a call while signed in and makes none now. The sign-in starts with the
    // overlay's own request, so one click can't lead to two sign-ins.
    EXPECT_TRUE(takeCalls().empty());
    record({SignalsManager::ON_AUTH_SUCCEEDED, SignalsManager::DELAYED_GAME_CENTER_ACTION});
    callToAuthenticate(Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS);
    // The request reaches the service at once, while the signals and the unsent achievement wait
    // for the answer on a later frame.
    EXPECT_EQ(takeCalls(), Calls{"signIn signedIn"});
    settle();
    EXPECT_TRUE(signedIn());
    EXPECT_EQ(heard_, (Calls{"ON_AUTH_SUCCEEDED",
                             "DELAYED_GAME_CENTER_ACTION " + Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS}));
    EXPECT_EQ(takeCalls(),
              (Calls{"unlockAchievement " + PIXEL + " accepted", "submitScore " + POINTS + " 90 accepted"}));
}

TEST_F(GameCenterAndroidControllerTest, a_failed_sign_in_clears_the_flag_sends_nothing_and_drops_the_action) {
    launch();
    settle();
    ASSERT_TRUE(signedIn());
    answers(R"({"signedIn": false})");
    record({SignalsManager::ON_AUTH_SUCCEEDED, SignalsManager::DELAYED_GAME_CENTER_ACTION});
    callToAuthenticate(CHARACTERS);
    auto& controller = *GameCenterAndroidController::current();
    // The action is kept while the answer is awaited. A refusal has to drop it, or a later sign-in
    // for another reason would open a board that the player asked for long before.
    EXPECT_EQ(controller.actionAfterAuthenticate(), CHARACTERS);
    settle();
    EXPECT_FALSE(signedIn());
    EXPECT_FALSE(controller.isLoggedIn());
    EXPECT_TRUE(controller.actionAfterAuthenticate().empty());
    EXPECT_TRUE(heard_.empty());
}

TEST_F(GameCenterAndroidControllerTest, the_overlay_handshake_hands_back_the_latest_action_once_after_the_sign_in) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, bool>> requests;  // action, answered signed in
        Calls heard;
    };
    // There is one place for the waiting action, and a newer request overwrites it. With two
    // accepted, the first answer already hands back the second action, and the second answer finds
    // none left and just reports its success. If the second is refused, its action has been handed
    // back before.
    const std::vector<Case> cases = {
        {"one request", {{POINTS, true}}, {"ON_AUTH_SUCCEEDED", "DELAYED_GAME_CENTER_ACTION " + POINTS}},
        {"two accepted",
         {{POINTS, true}, {CHARACTERS, true}},
         {"ON_AUTH_SUCCEEDED", "DELAYED_GAME_CENTER_ACTION " + CHARACTERS, "ON_AUTH_SUCCEEDED"}},
        // The first one's failure leaves the newer request's action for its answer.
        {"first refused",
         {{POINTS, false}, {CHARACTERS, true}},
         {"ON_AUTH_SUCCEEDED", "DELAYED_GAME_CENTER_ACTION " + CHARACTERS}},
        {"second refused",
         {{POINTS, true}, {CHARACTERS, false}},
         {"ON_AUTH_SUCCEEDED", "DELAYED_GAME_CENTER_ACTION " + CHARACTERS}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartApp();
        // The run begins signed out, so the flag read by the probe below can come from nothing but
        // the requests of this case.
        answers(R"({"signedIn": false})");
        launch();
        settle();
        heard_.clear();
        record({SignalsManager::ON_AUTH_SUCCEEDED, SignalsManager::DELAYED_GAME_CENTER_ACTION});
        bool signedInAtHandBack = false;
        int owner = 0;
        // The overlay acts on this signal, so the signed-in flag must be set before it goes out.
        // The probe reads the flag at that very moment, since a check after settle() would pass
        // with either order.
        SignalsManager::getInstance().addCallback(SignalsManager::DELAYED_GAME_CENTER_ACTION, &owner, "probe",
                                                  [&](const Payload*) { signedInAtHandBack = signedIn(); });
        for (const auto& [action, accepted] : c.requests) {
            answers(accepted ? R"({"signedIn": true})" : R"({"signedIn": false})");
            callToAuthenticate(action);
        }
        EXPECT_TRUE(heard_.empty());
        settle();
        EXPECT_EQ(heard_, c.heard);
        EXPECT_TRUE(signedInAtHandBack);
        EXPECT_TRUE(GameCenterAndroidController::current()->actionAfterAuthenticate().empty());
    }
}

TEST_F(GameCenterAndroidControllerTest, a_sign_in_never_answered_is_given_up_and_its_action_dropped) {
    // The service takes the request but leaves it without an answer, so nothing except the time
    // limit can end the wait.
    answers(R"({"skipAnswers": ["signIn"]})");
    launch();
    settle();
    takeCalls();
    record({SignalsManager::ON_AUTH_SUCCEEDED, SignalsManager::DELAYED_GAME_CENTER_ACTION});
    callToAuthenticate(POINTS);
    auto& controller = *GameCenterAndroidController::current();
    const int perSecond = 60;
    // With a limit of 60 s this runs 59 * 60 = 3540 frames, just short of it, and the action must
    // still be waiting. The 120 frames after that pass the limit, and the silence is then treated
    // like a refusal: the action goes, and no signal is sent.
    runFrames(static_cast<int>(GameCenterAndroidController::signInTimeoutSeconds - 1) * perSecond);
    EXPECT_EQ(controller.actionAfterAuthenticate(), POINTS) << "the service may still answer";
    runFrames(2 * perSecond);
    EXPECT_TRUE(controller.actionAfterAuthenticate().empty());
    EXPECT_TRUE(std::find(logLines.begin(), logLines.end(),
                          "[GG] no answer to the sign-in after 60 s: taken as failed") != logLines.end());
    EXPECT_FALSE(signedIn());
    EXPECT_TRUE(heard_.empty());
}

TEST_F(GameCenterAndroidControllerTest, a_sign_in_answered_twice_hands_back_once_and_reports_the_achievements_once) {
    answers(R"({"signedIn": false})");
    launch();
    settle();
    win(1);
    takeCalls();
    // One request gets its answer twice. Unlike two requests, which each report a success, the
    // repeat must be ignored completely: one ON_AUTH_SUCCEEDED, one action handed back, and no
    // second unlock or score.
    answers(R"({"repeatAnswers": ["signIn"]})");
    record({SignalsManager::ON_AUTH_SUCCEEDED, SignalsManager::DELAYED_GAME_CENTER_ACTION});
    callToAuthenticate(POINTS);
    settle();
    EXPECT_EQ(heard_, (Calls{"ON_AUTH_SUCCEEDED", "DELAYED_GAME_CENTER_ACTION " + POINTS}));
    EXPECT_EQ(takeCalls(),
              (Calls{"signIn signedIn", "unlockAchievement " + PIXEL + " accepted",
                     "unlockAchievement " + GOLD + " accepted", "submitScore " + POINTS + " 130 accepted"}));
    EXPECT_TRUE(signedIn());
}

TEST_F(GameCenterAndroidControllerTest,
       at_start_what_the_saves_counts_show_reached_and_is_not_earned_is_earned_offline) {
    const std::string offline = Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE;
    const std::string none = Constants::ACHIEVEMENT_STATUS_NO_COMPLETED;
    const std::string taken = Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER;
    struct Case {
        const char* what;
        std::vector<std::string> save;  // SQL on the save before the start
        std::map<std::string, std::string> statuses;
        double total;  // the game-service total after the start, from 100 stored
    };
    // This is the front part of a statement; each case adds the number of tries and the WHERE
    // clause.
    const std::string level1 = "UPDATE personajes SET state='completed', points=100, tries=";
    // First win, first gold and first all-gold level each add 15 to the stored 100, and a
    // completed level adds nothing. The level won all in gold therefore ends at 115, although two
    // achievements are new, and the first two cases with a win at 115 and 130. One thunderbolt,
    // tries=-1, keeps a level from being all gold.
    const std::vector<Case> cases = {
        {"nothing solved",
         {"UPDATE usuario SET punctuationGC=100"},
         {{"achi_1st_pixel", none}, {"achi_1st_gold", none}},
         100},
        {"a first win at the second attempt, its announcement lost",
         {"UPDATE personajes SET state='completed', tries=2, points=75 WHERE name='c1_1'",
          "UPDATE usuario SET punctuation=75, punctuationGC=100, silvers=1"},
         {{"achi_1st_pixel", offline}, {"achi_1st_gold", none}},
         115},
        {"a first win at the first attempt, its announcement lost",
         {"UPDATE personajes SET state='completed', tries=1, points=100 WHERE name='c1_1'",
          "UPDATE usuario SET punctuation=100, punctuationGC=100, golds=1"},
         {{"achi_1st_pixel", offline}, {"achi_1st_gold", offline}},
         130},
        {"a level won all in gold, its last announcement lost",
         {level1 + "1 WHERE level='LEVEL1'", "UPDATE usuario SET punctuationGC=100, golds=25",
          "UPDATE gcachievements SET achi_1st_pixel='" + taken + "', achi_1st_gold='" + taken + "'"},
         {{"achi_1st_pixel", taken},
          {"achi_1st_gold", taken},
          {"achi_all_golds_level", offline},
          {"achi_level_1", offline},
          {"achi_level_1_all_golds", none},
          {"achi_level_2", none}},
         115},
        {"a level won with a thunderbolt in it",
         {level1 + "1 WHERE level='LEVEL1'", "UPDATE personajes SET tries=-1 WHERE name='c1_7'",
          "UPDATE usuario SET punctuationGC=100, golds=25",
          "UPDATE gcachievements SET achi_1st_pixel='" + taken + "', achi_1st_gold='" + taken + "'"},
         {{"achi_all_golds_level", none}, {"achi_level_1", offline}},
         100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshSave();
        answers(R"({"signedIn": false})");
        // The save is built without a controller and edited before the restart, so the launch
        // after that is the first one to see the solved characters.
        startGame();
        for (const auto& sql : c.save) execOnFile(sql);
        restartApp();
        launch();
        settle();
        for (const auto& [column, want] : c.statuses) EXPECT_EQ(status(column), want) << column;
        EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, c.total);
        EXPECT_EQ(User::getInstance().punctuationGC, c.total);
        // A second start earns nothing again: no bonus twice.
        restartApp();
        // The first start stored the statuses together with the bonus, so this one finds nothing
        // left to earn and the total stays.
        launch();
        settle();
        EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, c.total);
    }
    // The next sign-in reports what was earned at start.
    freshSave();
    answers(R"({"signedIn": false})");
    startGame();
    execOnFile("UPDATE personajes SET state='completed', tries=1, points=100 WHERE name='c1_1'");
    execOnFile("UPDATE usuario SET punctuation=100, punctuationGC=100, golds=1");
    restartApp();
    launch();
    settle();
    takeCalls();
    answers(R"({"signedIn": true})");
    click("login_gamecenter");
    settle();
    // Achievements earned at start are sent like those of a win made while signed out: the unlocks
    // first, then the total with both bonuses.
    EXPECT_EQ(takeCalls(),
              (Calls{"signIn signedIn", "unlockAchievement " + PIXEL + " accepted",
                     "unlockAchievement " + GOLD + " accepted", "submitScore " + POINTS + " 130 accepted"}));
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
    EXPECT_EQ(status("achi_1st_gold"), Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
}

TEST_F(GameCenterAndroidControllerTest,
       achievements_the_save_refuses_at_the_win_are_earned_with_their_bonus_at_the_next_start) {
    answers(R"({"signedIn": false})");
    launch();
    settle();
    auto& user = User::getInstance();
    user.currentGridNum = 1;
    user.setCurrentCharacterNumber(1, 1);
    // The win itself is stored before the refusal begins, with its 100 points. What is refused
    // below is the later step, in which the announcement earns the achievements.
    ASSERT_TRUE(brellmoor::WinCharacterCommand("c1_1", 1000, 1, false, 0).isBooked());
    {
        // The save refuses the statuses and their bonus when the win is announced.
        testsupport::SaveRefusal refusal(testsupport::SaveRefusal::Kind::ReadOnly);
        // The refusal lasts as long as its block, and 40 frames let the announcement fall inside
        // it. The checks and the restart come after the block, when the save takes writes again.
        runFrames(40);
    }
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_NO_COMPLETED);
    EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, 100) << "no bonus without its statuses";
    EXPECT_EQ(user.punctuationGC, 100) << "nor in memory, for a later whole-row write to store";
    // This writes the whole player row from memory. Had the refused bonus stayed in the model, it
    // would be stored here, and the next start would add it a second time.
    user.updateUser(user.getUserModel());
    EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, 100);
    restartApp();
    launch();
    EXPECT_EQ(status("achi_1st_pixel"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    EXPECT_EQ(status("achi_1st_gold"), Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE);
    // The start finds a solved character and no earned status, and makes up for both achievements:
    // 100 + 15 + 15 = 130, the same total as if the win had gone through undisturbed.
    EXPECT_EQ(TWDataBase::getInstance().getUser()->punctuationGC, 130);
}
