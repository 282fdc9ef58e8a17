// Metrics and the reward-type holder in the whole game: made at start, Metrics hearing its six
// signals after every screen, and the play signals it alone hears reaching nobody else.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "com/components/extensions/charboost/CharboostPlugin.hpp"
#include "com/components/extensions/korvo/KorvoController.hpp"
#include "com/components/extensions/metrics/Metrics.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "core/Singletons.hpp"
#include "game/support/RealBundle.hpp"
#include "game/support/StartupFixture.hpp"

namespace {

using brellmoor::SignalsManager;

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
    for (const std::string* id : {&SignalsManager::ON_LEVEL_UNLOCKED, &SignalsManager::ON_REDEEM,
                                  &SignalsManager::ON_NAVIGATION_REQUESTED, &SignalsManager::ON_CLUE_PANEL_OPEN})
        EXPECT_GE(bus.callbackCount(*id), 2u) << *id;
}

TEST_F(MetricsTest, its_signals_change_nothing_in_the_game) {
    ASSERT_TRUE(launchToHome());
    driver_->advanceFrames(10);
    const auto before = journal();
    auto& bus = SignalsManager::getInstance();
    const brellmoor::Payload fail{
        {"id_personaje", "zeus"}, {"tries", 2}, {"user_text", "zues"}, {"personaje_label", "Zeus"}};
    bus.dispatchSignal(SignalsManager::ON_FAIL_CHARACTER, fail);
    bus.dispatchSignal(SignalsManager::ON_CLUE_USED, brellmoor::Payload{{"character_label", "Zeus"}, {"clueNum", 1}});
    bus.dispatchSignal(SignalsManager::ON_FAIL_CHARACTER, nullptr);
    driver_->advanceFrames(10);
    EXPECT_EQ(heardOf(SignalsManager::ON_FAIL_CHARACTER).size(), 2u);
    EXPECT_EQ(journal(), before) << "no outside service hears of them";
}

TEST_F(MetricsTest, the_outside_accounts_are_placeholders_and_the_sender_number_stays_out_of_the_journal) {
    std::ifstream in(testsupport::realBundleFolder() + "/defaultGameConfig.json");
    const auto config = nlohmann::json::parse(in);
    for (const char* key : {"chartBoostAppId", "chartBoostAppSignature"}) {
        const std::string value = config.at(key).get<std::string>();
        EXPECT_FALSE(value.empty()) << key;
        EXPECT_EQ(value.find_first_not_of('0'), std::string::npos) << key << " must be a placeholder: " << value;
    }
    const std::string& sender = brellmoor::KorvoController::GCM_PROJECT_ID;
    EXPECT_EQ(sender.size(), 12u);
    EXPECT_EQ(sender.find_first_not_of('0'), std::string::npos) << "a placeholder, never a real sender number";
    ASSERT_TRUE(launchToHome());
    int inits = 0;
    for (const auto& line : journal()) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["service"] != "publisher" || entry["call"] != "init") continue;
        ++inits;
        EXPECT_EQ(entry["args"]["pushSenderId"], "***");
    }
    EXPECT_EQ(inits, 1);
}

}  // namespace
