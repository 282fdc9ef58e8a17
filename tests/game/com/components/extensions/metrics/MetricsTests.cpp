// Metrics and the reward-type holder in the whole game: made at start, Metrics hearing its six
// signals after every screen, and the play signals it alone hears reaching nobody else.
#include <gtest/gtest.h>

#include "com/components/extensions/charboost/CharboostPlugin.hpp"
#include "com/components/extensions/korvo/KorvoController.hpp"
#include "com/components/extensions/metrics/Metrics.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "core/Singletons.hpp"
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
    const brellmoor::Payload fail{{"id_personaje", "zeus"}, {"tries", 2}, {"user_text", "zues"},
                                  {"personaje_label", "Zeus"}};
    bus.dispatchSignal(SignalsManager::ON_FAIL_CHARACTER, fail);
    bus.dispatchSignal(SignalsManager::ON_CLUE_USED, brellmoor::Payload{{"character_label", "Zeus"}, {"clueNum", 1}});
    bus.dispatchSignal(SignalsManager::ON_FAIL_CHARACTER, nullptr);
    driver_->advanceFrames(10);
    EXPECT_EQ(heardOf(SignalsManager::ON_FAIL_CHARACTER).size(), 2u);
    EXPECT_EQ(journal(), before) << "no outside service hears of them";
}

}  // namespace
