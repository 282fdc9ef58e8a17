#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"
#include "game/support/GameDataFixture.hpp"

using brellmoor::Constants;
using brellmoor::SignalsManager;
using brellmoor::TWDataBase;
using brellmoor::User;

namespace {

class UserTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        User::getInstance();
        initDatabase();
    }
    User& user() { return User::getInstance(); }
    TWDataBase& db() { return TWDataBase::getInstance(); }
    // Stores a character of a level as solved, as the win command does before the bookkeeping.
    void solve(int level, int place, int tries = 1) {
        auto c = db().getPersonajeInfo("c" + std::to_string(level) + "_" + std::to_string(place), 0);
        c.state = Constants::COMPLETED;
        c.tries = tries;
        db().updatePersonaje(c);
    }
    std::string journal() {
        std::ifstream in(folder_ / "services.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(UserTest, loads_the_row_when_the_database_is_ready) {
    EXPECT_EQ(user().level, 1);
    EXPECT_EQ(user().clues, 15);
    EXPECT_EQ(user().stars, 5);
    EXPECT_TRUE(user().isTutorialSeen);
    EXPECT_FALSE(user().isLoggedInFacebook);
    EXPECT_FALSE(user().isLoggedInGameCenter);
}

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
    auto stored = db().getUser();
    EXPECT_EQ(stored->golds, 2);
    EXPECT_EQ(stored->bronzes, 1);
    EXPECT_EQ(stored->punctuation, 125);
    EXPECT_EQ(stored->punctuationGC, 125);
}

TEST_F(UserTest, a_win_across_a_badge_threshold_reports_the_new_badge) {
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

TEST_F(UserTest, the_twentieth_solved_character_opens_the_next_level) {
    for (int place = 1; place <= 19; ++place) solve(1, place);
    auto win = user().updatePunctuation(1, 100, false);
    EXPECT_FALSE(win.isLevelUnlocked);
    solve(1, 20);
    win = user().updatePunctuation(1, 100, false);
    EXPECT_TRUE(win.isLevelUnlocked);
    EXPECT_EQ(win.levelUnlocked, 2);
    EXPECT_EQ(user().level, 2);
    EXPECT_EQ(db().getUser()->level, 2);
    EXPECT_NE(journal().find("\"milestoneAchieved\""), std::string::npos);
    EXPECT_NE(journal().find("\"FREAK\""), std::string::npos);
    solve(1, 21);
    win = user().updatePunctuation(1, 100, false);  // level 2 is now the highest, with nothing solved
    EXPECT_FALSE(win.isLevelUnlocked);
}

TEST_F(UserTest, a_save_past_twenty_without_the_unlock_opens_at_the_next_win) {
    for (int place = 1; place <= 22; ++place) solve(1, place);
    auto win = user().updatePunctuation(2, 75, false);
    EXPECT_TRUE(win.isLevelUnlocked);
    EXPECT_EQ(user().level, 2);
}

TEST_F(UserTest, nothing_opens_past_the_last_level) {
    user().getUserModel().level = user().level = 9;
    for (int place = 1; place <= 20; ++place) solve(9, place);
    auto win = user().updatePunctuation(1, 100, false);
    EXPECT_FALSE(win.isLevelUnlocked);
    EXPECT_EQ(user().level, 9);
}

TEST_F(UserTest, spending_clues_until_none_are_left) {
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
    EXPECT_NE(journal().find("\"walletUpdate\""), std::string::npos);
}

TEST_F(UserTest, a_single_column_write_survives_later_whole_row_saves) {
    db().updateUserProperty("firstGPS", false);
    user().updatePunctuation(1, 100, false);
    EXPECT_FALSE(db().getUser()->firstGPS);
}

TEST_F(UserTest, the_number_in_the_game_counts_across_levels) {
    user().setCurrentCharacterNumber(7, 3);
    EXPECT_EQ(user().getCharacterTotalNumber(), 57);
    EXPECT_EQ(user().currentCharacterGridNumber, 7);
}

TEST_F(UserTest, social_sign_in_follows_the_bus) {
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_FACEBOOK_LOOGED_IN, nullptr);
    EXPECT_TRUE(user().isLoggedInFacebook);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_FACEBOOK_LOOGED_OUT, nullptr);
    EXPECT_FALSE(user().isLoggedInFacebook);
}
