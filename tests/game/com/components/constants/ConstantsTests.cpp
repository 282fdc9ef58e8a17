#include <gtest/gtest.h>

#include "com/components/constants/Constants.hpp"

using brellmoor::Constants;

TEST(Constants, values_that_differ_from_their_names) {
    EXPECT_EQ(Constants::INVENTORY, "SHOP");
    EXPECT_EQ(Constants::LIGHTBOX, "ligbhtbox");
    EXPECT_EQ(Constants::CHARACTER_STATE, "CHARCTER_STATE");
    EXPECT_EQ(Constants::ZOOMED_IN, "ZOOM_IN");
    EXPECT_EQ(Constants::ANDROID, "ANDROID_OS");
    EXPECT_EQ(Constants::SOUND_LETTER, "tecla_letra_sound");
    EXPECT_EQ(Constants::STANDARD_0765, "Standard0765");
}

TEST(Constants, lookups_by_built_name) {
    EXPECT_EQ(Constants::levelTitle(1), "Fan");
    EXPECT_EQ(Constants::levelTitle(9), "Eternal");
    EXPECT_EQ(Constants::levelTitle(10), "");
    EXPECT_EQ(Constants::langLabel("ru"), "русский");
    EXPECT_EQ(Constants::langLabel("tr"), "TÜRKÇE");
    EXPECT_EQ(Constants::langLabel("ja"), "");
    for (const char* code : {"es", "en", "pt", "ru", "nl", "fr", "de", "it", "sv", "pl", "tr"}) {
        EXPECT_FALSE(Constants::langLabel(code).empty()) << code;
    }
}

TEST(Constants, badge_thresholds_rise) {
    EXPECT_EQ(Constants::pointsBadge(0), 0);
    EXPECT_EQ(Constants::pointsBadge(1), 250);
    EXPECT_EQ(Constants::pointsBadge(11), 20000);
    EXPECT_EQ(Constants::pointsBadge(12), -1);
    for (int i = 1; i < 12; ++i) EXPECT_GT(Constants::pointsBadge(i), Constants::pointsBadge(i - 1));
}

TEST(Constants, game_service_ids_share_their_prefix_and_differ) {
    EXPECT_EQ(Constants::GC_ANDROID_ACHIEVEMENT_1ST_PIXEL, "BRLMR0000000000001");
    EXPECT_EQ(Constants::LEADERBOARD_ANDROID_CHARACTERS_ID, "BRLMR0000000000023");
    EXPECT_EQ(Constants::GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED_ALL_GOLDS, "BRLMR0000000000020");
    EXPECT_EQ(Constants::GC_ACHIEVEMENT_ALL_GOLDS, "fennimark.voruzu.achi_all_golds_level");
}

TEST(Constants, run_time_fields_start_over) {
    Constants::MAX_LETTERS_PER_ROW = 28;
    Constants::CLUES_REWARD_NUMBER = 15;
    Constants::resetRuntimeFields();
    EXPECT_EQ(Constants::MAX_LETTERS_PER_ROW, 22);
    EXPECT_EQ(Constants::CLUES_REWARD_NUMBER, 0);
    EXPECT_EQ(Constants::SYSTEM, "SYSTEM");
}
