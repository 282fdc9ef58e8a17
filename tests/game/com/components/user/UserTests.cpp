// The player on a real save: loading the row, trophies, powers and level unlocks of a win, clues,
// and writes that keep the stored row and memory the same.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "tests/game/support/GameDataFixture.hpp"
#include "tests/game/support/StatementTrace.hpp"

using brellmoor::Constants;
using brellmoor::SignalsManager;
using brellmoor::TWDataBase;
using brellmoor::User;

namespace {

// Drives the User singleton through wins, clues, videos and sign-in signals, then compares what it
// holds in memory with what the database and the service log hold. The fixture creates User before
// the database starts, because User fills itself from the signal the database sends when ready.
// Player values live in three places: the public fields of User, the cached row behind
// getUserModel(), and the stored row read by db().getUser(). Tests that force a starting value
// therefore set the field and the cached row together, call User, and read the stored row last.
class UserTest : public testsupport::GameDataFixture {
protected:
    // The order matters: User has to be listening before initDatabase() announces the database, or
    // the stored row would not be loaded into it.
    void SetUp() override {
        GameDataFixture::SetUp();
        User::getInstance();
        initDatabase();
    }
    // Both accessors look the singleton up on each call, so a test that restarts the app does not
    // keep a reference from before the restart.
    User& user() { return User::getInstance(); }
    TWDataBase& db() { return TWDataBase::getInstance(); }
    // Stores a character of a level as solved, as the win command does before the bookkeeping.
    void solve(int level, int place, int tries = 1) {
        // Reads the row, changes two columns and writes it back, so the other columns keep their
        // values. User is not told; the new state counts at the next updatePunctuation().
        auto c = db().getPersonajeInfo("c" + std::to_string(level) + "_" + std::to_string(place), 0);
        c.state = Constants::COMPLETED;
        c.tries = tries;
        db().updatePersonaje(c);
    }
    // The app events sent to the publisher's service, in order: each {"event", "parameters"}.
    std::vector<nlohmann::json> appEvents() {
        // The log is read from its start each time, so the result holds all matching events of the
        // test so far, not just those since the last call. If the file can't be opened, the loop
        // does not run and the list is empty.
        std::ifstream in(folder_ / "services.log");
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(in, line);) {
            auto entry = nlohmann::json::parse(line);
            if (entry["service"] == "publisher" && entry["call"] == "appEvent") events.push_back(entry["args"]);
        }
        return events;
    }
};

}  // namespace

// Later tests build on these starting values: the 15 clues here become 30 after a video that
// grants 15.
TEST_F(UserTest, loads_the_row_when_the_database_is_ready) {
    EXPECT_EQ(user().level, 1);
    EXPECT_EQ(user().clues, 15);
    EXPECT_EQ(user().stars, 5);
    EXPECT_TRUE(user().isTutorialSeen);
    EXPECT_FALSE(user().isLoggedInFacebook);
    EXPECT_FALSE(user().isLoggedInGameCenter);
}

// The counters add up from case to case, so each row states running totals. A first try gives a
// gold, and so does -1; the second gives a silver, the third a bronze, and the fourth nothing.
TEST_F(UserTest, trophies_by_attempt) {
    struct Case {
        int tries;
        double golds, silvers, bronzes;
    };
    for (Case c : {Case{1, 1, 0, 0}, Case{-1, 2, 0, 0}, Case{2, 2, 1, 0}, Case{3, 2, 1, 1}, Case{4, 2, 1, 1}}) {
        user().updatePunctuation(c.tries, 25, false);
        EXPECT_EQ(user().getGolds(), c.golds) << c.tries;
        EXPECT_EQ(user().getSilvers(), c.silvers) << c.tries;
        EXPECT_EQ(user().getBronzes(), c.bronzes) << c.tries;
    }
    // All five calls add their 25 points, even the one that earns no trophy: 5 x 25 = 125, in both
    // point columns.
    auto stored = db().getUser();
    EXPECT_EQ(stored->golds, 2);
    EXPECT_EQ(stored->bronzes, 1);
    EXPECT_EQ(stored->punctuation, 125);
    EXPECT_EQ(stored->punctuationGC, 125);
}

// A badge is reported when the points pass its threshold during this win, not whenever they are
// above it. Going from 240 to 340 passes the first one; going from 300 to 400 passes none, so the
// result falls back to false and 0.
TEST_F(UserTest, a_win_across_a_badge_threshold_reports_the_new_badge) {
    // Sets the public field and the cached row in one statement; getUserModel() returns a
    // reference, so the assignment changes the row User works with.
    user().getUserModel().punctuation = user().punctuation = 240;
    auto win = user().updatePunctuation(1, 100, false);
    EXPECT_TRUE(win.isBadgeUnlocked);
    EXPECT_EQ(win.badgeUnlocked, 1);
    EXPECT_EQ(win.points, 100);
    user().getUserModel().punctuation = user().punctuation = 300;
    win = user().updatePunctuation(1, 100, false);
    EXPECT_FALSE(win.isBadgeUnlocked);
    EXPECT_EQ(win.badgeUnlocked, 0);
}

// Solving a character unlocks nothing by itself; the count happens inside updatePunctuation().
// With 19 solved the win reports 0, with 20 it reports level 2, and the field, the cached row and
// the stored row all move together.
TEST_F(UserTest, the_twentieth_solved_character_opens_the_next_level) {
    for (int place = 1; place <= 19; ++place) solve(1, place);
    auto win = user().updatePunctuation(1, 100, false);
    EXPECT_FALSE(win.isLevelUnlocked);
    EXPECT_EQ(win.levelUnlocked, 0);
    solve(1, 20);
    win = user().updatePunctuation(1, 100, false);
    EXPECT_TRUE(win.isLevelUnlocked);
    EXPECT_EQ(win.levelUnlocked, 2);
    EXPECT_EQ(user().level, 2);
    EXPECT_EQ(user().getUserModel().level, 2);
    EXPECT_EQ(db().getUser()->level, 2);
    EXPECT_EQ(appEvents(),
              (std::vector<nlohmann::json>{{{"event", "milestoneAchieved"}, {"parameters", {{"name", "FREAK"}}}}}));
    // A 21st solved character in level 1 must not unlock again, since the count has moved on to
    // level 2. The event list still has one entry, so the milestone was not sent twice.
    solve(1, 21);
    win = user().updatePunctuation(1, 100, false);  // level 2 is now the highest, with nothing solved
    EXPECT_FALSE(win.isLevelUnlocked);
    EXPECT_EQ(appEvents().size(), 1u);
}

// The rule is 20 or more solved in the highest open level: 22 still unlocks, so a missed unlock is
// caught up later. With level 3 highest, 24 solved in level 2 do not help, and 2 in level 1 do not
// hinder. Level 9 has no successor, so 25 solved there change nothing.
TEST_F(UserTest, the_unlock_counts_the_highest_open_level_only) {
    struct Case {
        const char* name;
        int highest;
        std::vector<std::pair<int, int>> solvedPerLevel;  // level, solved characters
        bool unlocks;
    };
    const std::vector<Case> cases = {
        {"19 solved", 1, {{1, 19}}, false},
        {"20 solved", 1, {{1, 20}}, true},
        {"past 20 without the unlock", 1, {{1, 22}}, true},
        {"a win in an earlier level", 3, {{1, 20}, {2, 24}, {3, 5}}, false},
        {"20 in the highest, others short", 3, {{1, 2}, {3, 20}}, true},
        {"the last level", 9, {{9, 25}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the characters solved by the case before, which would otherwise add to this
        // case's counts.
        execOnFile("UPDATE personajes SET state='active', tries=0");
        for (auto [level, solved] : c.solvedPerLevel) {
            for (int place = 1; place <= solved; ++place) solve(level, place);
        }
        user().getUserModel().level = user().level = c.highest;
        // Starts after the solve() writes, so the statements it collects begin with the win
        // itself.
        testsupport::StatementTrace trace;
        auto win = user().updatePunctuation(1, 100, false);
        EXPECT_EQ(win.isLevelUnlocked, c.unlocks);
        EXPECT_EQ(win.levelUnlocked, c.unlocks ? c.highest + 1 : 0);
        EXPECT_EQ(user().level, c.unlocks ? c.highest + 1 : c.highest);
        EXPECT_EQ(db().getUser()->level, user().level);
        bool counted = false;
        // Looks for the counting query by its text, with the parameter names still in it.
        // Rewording that condition in the query means changing this string too.
        for (const auto& sql : trace.take()) counted |= sql.find("state=:state AND level=:level") != std::string::npos;
        EXPECT_EQ(counted, c.highest != 9) << "no count is made at the last level";
    }
}

// The numbers differ from one another, above all 900 and 950 for the two point columns, so a value
// loaded into the wrong field shows up.
TEST_F(UserTest, loads_every_copy_from_the_stored_row) {
    brellmoor::UserModel stored;
    stored.golds = 4;
    stored.silvers = 3;
    stored.bronzes = 2;
    stored.level = 5;
    stored.punctuation = 900;
    stored.punctuationGC = 950;
    stored.stars = 6;
    stored.clues = 7;
    stored.time = 123456;
    stored.isTutorialSeen = false;
    db().updateUser(stored);
    restartApp();
    // Set before the load on purpose: the flag has to be true first for the later check to prove
    // that loading clears it.
    User::getInstance().isLoggedInFacebook = true;
    initDatabase();
    EXPECT_EQ(user().getGolds(), 4);
    EXPECT_EQ(user().getSilvers(), 3);
    EXPECT_EQ(user().getBronzes(), 2);
    EXPECT_EQ(user().level, 5);
    EXPECT_EQ(user().punctuation, 900);
    EXPECT_EQ(user().punctuationGC, 950);
    EXPECT_EQ(user().stars, 6);
    EXPECT_EQ(user().clues, 7);
    EXPECT_EQ(user().getTime(), 123456);
    EXPECT_FALSE(user().isTutorialSeen);
    EXPECT_FALSE(user().isLoggedInFacebook) << "the load signs out of the social network";
    EXPECT_EQ(user().getUserModel().punctuationGC, 950);
}

// Relies on callbacks of one signal running in the order they were added. User registers when it
// is created, so a hearer added afterwards finds the clues already updated.
TEST_F(UserTest, hears_the_database_and_the_reward_video_before_every_later_hearer) {
    restartApp();
    User::getInstance();
    auto& bus = SignalsManager::getInstance();
    for (const auto* id : {&SignalsManager::ON_FACEBOOK_LOOGED_IN, &SignalsManager::ON_FACEBOOK_LOOGED_OUT,
                           &SignalsManager::ON_DATABASE_INITIALIZED, &SignalsManager::ON_UPDATE_USER_PROPERTY,
                           &SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED}) {
        EXPECT_EQ(bus.callbackCount(*id), 1u) << *id;
    }
    // Starts at -1, which neither check expects, so a callback that did not run can't pass for one
    // that saw the right number.
    double cluesSeen = -1, cluesAfterVideo = -1;
    int owner = 0;
    bus.addCallback(SignalsManager::ON_DATABASE_INITIALIZED, &owner, "later",
                    [&](const brellmoor::Payload*) { cluesSeen = user().getUserModel().clues; });
    bus.addCallback(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, &owner, "later",
                    [&](const brellmoor::Payload*) { cluesAfterVideo = user().clues; });
    initDatabase();
    EXPECT_EQ(cluesSeen, 15);
    brellmoor::Payload video{{"type", Constants::REWARD_TYPE_CLUES}, {"amount", 15}};
    bus.dispatchSignal(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, &video);
    EXPECT_EQ(cluesAfterVideo, 30);
}

// A win saves the whole row, so a column written on its own just before would be lost if that save
// carried an older value for it. Each case writes one column, saves through a win, and reads the
// column back from the file.
TEST_F(UserTest, a_single_column_write_of_any_player_column_survives_a_later_whole_row_save) {
    struct Case {
        const char* column;
        double number;
        bool isFlag;
    };
    for (Case c :
         {Case{"firstGPS", 0, true}, Case{"soundOn", 0, true}, Case{"lightningCounter", 1700000321, false},
          Case{"lightningVideoRewardUses", 2, false}, Case{"tries", 4, false}, Case{"firstPlayed", 1, false}}) {
        SCOPED_TRACE(c.column);
        if (c.isFlag) {
            db().updateUserProperty(c.column, c.number != 0);
        } else {
            db().updateUserProperty(c.column, c.number);
        }
        // Four tries earn no trophy, but the call still saves the player row, which is what this
        // test needs.
        user().updatePunctuation(4, 25, false);
        EXPECT_EQ(scalar(std::string("SELECT ") + c.column + " FROM usuario"), static_cast<std::int64_t>(c.number));
    }
}

TEST_F(UserTest, setting_the_time_changes_the_cached_row_and_the_next_save_stores_it) {
    user().setTime(5000);
    EXPECT_EQ(user().getTime(), 5000);
    EXPECT_EQ(user().getUserModel().time, 5000);
    EXPECT_EQ(db().getUser()->time, 0) << "setting it writes nothing";
    user().updatePunctuation(1, 100, false);
    EXPECT_EQ(db().getUser()->time, 5000);
}

// Starting with 2 clues, the balance goes 2, 1, 0 while the character's spent count goes 0, 1, 2.
// The third request is refused and leaves both numbers alone, in the result and in the database.
TEST_F(UserTest, spending_clues_until_none_are_left) {
    // Points User at place 3 of level 1, the same character as the id "c1_3" passed below.
    user().currentGridNum = 1;
    user().currentCharacterGridNumber = 3;
    user().getUserModel().clues = user().clues = 2;
    auto first = user().consumeClue("c1_3");
    EXPECT_TRUE(first.succes);
    EXPECT_EQ(first.cluesLeft, 1);
    EXPECT_EQ(first.characterCurrentConsumedClues, 1);
    auto second = user().consumeClue("c1_3");
    EXPECT_EQ(second.cluesLeft, 0);
    EXPECT_EQ(second.characterCurrentConsumedClues, 2);
    auto refused = user().consumeClue("c1_3");
    EXPECT_FALSE(refused.succes);
    EXPECT_EQ(refused.cluesLeft, 0);
    EXPECT_EQ(refused.characterCurrentConsumedClues, 2);
    EXPECT_EQ(db().getUser()->clues, 0);
    EXPECT_EQ(db().getPersonajeInfo("c1_3", 0).spent_clues, 2);
}

// The checks after the second video cover both: one notice and one wallet event in total mean that
// the thunderbolt video caused neither.
TEST_F(UserTest, a_clue_video_adds_fifteen_and_a_thunderbolt_video_changes_nothing) {
    user().getUserModel().clues = user().clues = 0;
    int notices = 0, owner = 0;
    SignalsManager::getInstance().addCallback(SignalsManager::ON_INAPP_PURCHASE_DATABASE_UPDATED, &owner, "t",
                                              [&](const brellmoor::Payload*) { ++notices; });
    brellmoor::Payload thunder{{"type", Constants::REWARD_TYPE_THUNDERBOLT}, {"amount", 15}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, &thunder);
    EXPECT_EQ(user().clues, 0);
    brellmoor::Payload clues{{"type", Constants::REWARD_TYPE_CLUES}, {"amount", 15}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, &clues);
    EXPECT_EQ(user().clues, 15);
    EXPECT_EQ(db().getUser()->clues, 15);
    EXPECT_EQ(notices, 1);
    // clang-format off
    EXPECT_EQ(appEvents(), (std::vector<nlohmann::json>{
                               {{"event", "walletUpdate"},
                                {"parameters",
                                 {{"dailyLogin", -1}, {"walletValue", 15}, {"itemValue", 15}, {"source", 0},
                                  {"item", "clue"}, {"category", 0}}}}}));
    // clang-format on
    EXPECT_EQ(user().stars, 5);
    EXPECT_EQ(db().getUser()->stars, 5);
}

// A level has 25 places, so place 7 of level 3 is 2 x 25 + 7 = 57.
TEST_F(UserTest, the_number_in_the_game_counts_across_levels) {
    user().setCurrentCharacterNumber(7, 3);
    EXPECT_EQ(user().getCharacterTotalNumber(), 57);
    EXPECT_EQ(user().currentCharacterGridNumber, 7);
}

// Both signals are sent with a null payload, so their handlers must work without reading one.
TEST_F(UserTest, social_sign_in_follows_the_bus) {
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_FACEBOOK_LOOGED_IN, nullptr);
    EXPECT_TRUE(user().isLoggedInFacebook);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_FACEBOOK_LOOGED_OUT, nullptr);
    EXPECT_FALSE(user().isLoggedInFacebook);
}
