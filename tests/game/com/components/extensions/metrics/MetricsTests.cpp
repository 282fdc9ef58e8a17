// Metrics and the reward-type holder in the whole game: made at start, Metrics hearing its six
// signals after every screen, and the play signals it alone hears reaching nobody else.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/core/Singletons.hpp"
#include "src/com/Brellmoor.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/charboost/CharboostPlugin.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/extensions/metrics/Metrics.hpp"
#include "src/com/components/extensions/social/SocialMediaController.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/models/GameCenterAchievementsModel.hpp"
#include "tests/game/support/RealBundle.hpp"
#include "tests/game/support/StartupFixture.hpp"

namespace {

using brellmoor::SignalsManager;

// Launches the game to its home screen and checks the metrics wiring from outside, through three
// records: the callback counts on the signal bus, the signals the fixture has heard, and the
// journal of service calls. The first test counts hearers, and the second compares the journal
// before and after a burst of signals. The last checks identifiers held as constants or in the
// bundle's config before it launches, then reads the journal of that launch to see how two of them
// were passed on. The counts and the journal mean something only after the launch has succeeded,
// so that step is an ASSERT.
class MetricsTest : public testsupport::StartupFixture {};

TEST_F(MetricsTest, the_root_view_makes_all_three_and_metrics_hears_its_signals) {
    ASSERT_TRUE(launchToHome());
    EXPECT_TRUE(engine::SingletonSlot<brellmoor::CharboostPlugin>::exists());
    EXPECT_TRUE(engine::SingletonSlot<brellmoor::KorvoController>::exists());
    EXPECT_TRUE(engine::SingletonSlot<brellmoor::Metrics>::exists());
    EXPECT_EQ(brellmoor::CharboostPlugin::CLUES_VIDEO_REWARD, "CLUES_VIDEO_REWARD");
    EXPECT_EQ(brellmoor::CharboostPlugin::LIGHTNING_VIDEO_REWARD, "LIGHTNING_VIDEO_REWARD");
    auto& bus = SignalsManager::getInstance();
    // Besides the fixture's own recorder, Metrics is the one hearer of these two.
    EXPECT_EQ(bus.callbackCount(SignalsManager::ON_FAIL_CHARACTER), 2u);
    EXPECT_EQ(bus.callbackCount(SignalsManager::ON_CLUE_USED), 2u);
    // Two is a floor for these four, not an exact count: the fixture's recorder plus at least one
    // more hearer. The id is printed because the loop would otherwise not say which signal fell
    // short.
    for (const std::string* id : {&SignalsManager::ON_LEVEL_UNLOCKED, &SignalsManager::ON_REDEEM,
                                  &SignalsManager::ON_NAVIGATION_REQUESTED, &SignalsManager::ON_CLUE_PANEL_OPEN})
        EXPECT_GE(bus.callbackCount(*id), 2u) << *id;
}

TEST_F(MetricsTest, its_signals_change_nothing_in_the_game) {
    ASSERT_TRUE(launchToHome());
    // Ten frames let calls still due from the launch reach the journal before it is copied.
    // Without them a late start-up entry would look like an effect of the signals below.
    driver_->advanceFrames(10);
    const auto before = journal();
    auto& bus = SignalsManager::getInstance();
    const brellmoor::Payload fail{
        {"id_personaje", "zeus"}, {"tries", 2}, {"user_text", "zues"}, {"personaje_label", "Zeus"}};
    bus.dispatchSignal(SignalsManager::ON_FAIL_CHARACTER, fail);
    bus.dispatchSignal(SignalsManager::ON_CLUE_USED, brellmoor::Payload{{"character_label", "Zeus"}, {"clueNum", 1}});
    // A signal may come without a payload, so the hearers must cope with a null pointer. The
    // fixture's recorder counts it like the first, which makes the two expected below.
    bus.dispatchSignal(SignalsManager::ON_FAIL_CHARACTER, nullptr);
    driver_->advanceFrames(10);
    EXPECT_EQ(heardOf(SignalsManager::ON_FAIL_CHARACTER).size(), 2u);
    EXPECT_EQ(journal(), before) << "no outside service hears of them";
}

// The digits of `value` (its other characters left out).
std::string digitsOf(const std::string& value) {
    // Keeps the digits in their order, so "a1b20" gives "120". A value without digits gives an
    // empty string.
    std::string digits;
    for (char c : value)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

TEST_F(MetricsTest, the_outside_accounts_are_placeholders_and_the_sender_number_stays_out_of_the_journal) {
    // Read straight from the bundle on disk, so this part needs no running game. A file that
    // cannot be parsed or a missing key throws and fails the test.
    std::ifstream in(testsupport::realBundleFolder() + "/defaultGameConfig.json");
    const auto config = nlohmann::json::parse(in);
    struct Account {
        std::string what;
        std::string value;
        std::regex form;
    };
    // Every outside account the game holds: each in its service's form, every digit a zero.
    const std::vector<Account> accounts = {
        {"chartBoostAppId", config.at("chartBoostAppId").get<std::string>(), std::regex("0+")},
        {"chartBoostAppSignature", config.at("chartBoostAppSignature").get<std::string>(), std::regex("0+")},
        {"the push sender number", brellmoor::KorvoController::GCM_PROJECT_ID, std::regex("[0-9]{12}")},
        {"the Facebook application id", brellmoor::SocialMediaController::FACEBOOK_APP_ID, std::regex("[0-9]{15}")},
        {"the analytics tracking id", brellmoor::Brellmoor::TRACKING_ID, std::regex("UA-[0-9]{8}-[0-9]{2}")},
    };
    for (const auto& account : accounts) {
        // regex_match must cover the whole value, so a longer number that merely contains twelve
        // digits does not pass. The check below would also accept a value with no digits at all;
        // this one rules that out.
        EXPECT_TRUE(std::regex_match(account.value, account.form)) << account.what << ": " << account.value;
        EXPECT_EQ(digitsOf(account.value).find_first_not_of('0'), std::string::npos)
            << account.what << " must be a placeholder: " << account.value;
    }
    // The share pictures' host is a name reserved for examples.
    EXPECT_EQ(brellmoor::SocialMediaController::IMAGE_HOST.rfind("https://images.example.com/", 0), 0u);
    // The game-service identifiers share one prefix of zeros and are numbered: the 21 achievements
    // the record knows are "BRLMR" and 1 to 21 in 13 digits, the two boards 22 and 23.
    auto placeholder = [](int n) {
        // The zeros fill up to 13 digits: 1 gets twelve in front and 22 gets eleven. The
        // subtraction is unsigned, so a number of more than 13 digits would wrap round.
        const std::string number = std::to_string(n);
        return "BRLMR" + std::string(13 - number.size(), '0') + number;
    };
    // A record made on the spot, before any launch, so it shows the ids a new record starts with.
    const brellmoor::GameCenterAchievementsModel record;
    int achievements = 0;
    // An id adds at most one, so the sum reaches 21 only if the record knows every one of them.
    for (int n = 1; n <= 21; ++n) achievements += record.getProperty(placeholder(n)) ? 1 : 0;
    EXPECT_EQ(achievements, 21);
    EXPECT_EQ(brellmoor::Constants::LEADERBOARD_ANDROID_POINTS_ID, placeholder(22));
    EXPECT_EQ(brellmoor::Constants::LEADERBOARD_ANDROID_CHARACTERS_ID, placeholder(23));
    ASSERT_TRUE(launchToHome());
    int inits = 0;
    for (const auto& line : journal()) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["service"] != "publisher" || entry["call"] != "init") continue;
        ++inits;
        EXPECT_EQ(entry["args"]["pushSenderId"], "***");
    }
    // Makes sure the loop really met an init entry; with none, the check of the masked number
    // would never have run.
    EXPECT_EQ(inits, 1);
    // Kept in one variable so that begin and end belong to the same list.
    const auto lines = journal();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        const auto entry = nlohmann::json::parse(line);
        return entry["call"] == "createTracker" && entry["args"]["trackingId"] == brellmoor::Brellmoor::TRACKING_ID;
    })) << "the tracker is made with the setting";
}

}  // namespace
