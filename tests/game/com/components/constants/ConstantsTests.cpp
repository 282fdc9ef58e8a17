// The shared ids, names and numbers, the lookups by built name and the run-time fields.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/com/components/constants/Constants.hpp"

using brellmoor::Constants;

// Pins the shared constants to their exact values, so that a change to one shows up here. Some
// values differ from the names of their constants, which is why the expected texts are written out
// rather than derived. Further tests cover the lookups that take a number or a language code, what
// they return outside their range, and the fields that can change during a run and be reset.
TEST(Constants, values_that_differ_from_their_names) {
    EXPECT_EQ(Constants::INVENTORY, "SHOP");
    EXPECT_EQ(Constants::LIGHTBOX, "ligbhtbox");
    EXPECT_EQ(Constants::CHARACTER_STATE, "CHARCTER_STATE");
    EXPECT_EQ(Constants::ZOOMED_IN, "ZOOM_IN");
    EXPECT_EQ(Constants::ANDROID, "ANDROID_OS");
    EXPECT_EQ(Constants::SOUND_LETTER, "tecla_letra_sound");
    EXPECT_EQ(Constants::STANDARD_0765, "Standard0765");
}

// Pairs each constant with its literal text. Names are no guide for some sounds: SOUND_CLICK_1
// holds "click3_sound" while SOUND_CLICK_3 holds "click1_sound", so putting the names and values
// in step would change which sound is asked for.
TEST(Constants, every_text_field_holds_its_value) {
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> fields = {
        {Constants::iOS, "iOS"}, {Constants::ANDROID, "ANDROID_OS"}, {Constants::MAC, "MAC"},
        {Constants::WINDOWS, "WINDOWS"}, {Constants::HOME, "HOME"}, {Constants::LEVELS, "LEVELS"},
        {Constants::GRID, "GRID"}, {Constants::SCORE, "SCORE"}, {Constants::SETTINGS, "SETTINGS"},
        {Constants::INVENTORY, "SHOP"}, {Constants::MENU, "menu"}, {Constants::LIGHTBOX, "ligbhtbox"},
        {Constants::ABOUT, "ABOUT"}, {Constants::EXTRAS, "EXTRAS"},
        {Constants::MENU_STATE_HOME, "MENU_STATE_HOME"}, {Constants::MENU_STATE_ALL, "MENU_STATE_ALL"},
        {Constants::MENU_STATE_CHARACTER, "MENU_STATE_CHARACTER"}, {Constants::MENU_STATE_NONE, "MENU_STATE_NONE"},
        {Constants::GRID_STATE, "GRID_STATE"}, {Constants::TWEENING_STATE, "TWEENING_STATE"},
        {Constants::CHARACTER_STATE, "CHARCTER_STATE"}, {Constants::ZOOMED_IN_CHARACTER, "ZOOMED_IN_CHARACTER"},
        {Constants::ZOOMED_IN, "ZOOM_IN"}, {Constants::ZOOMED_OUT, "ZOOM_OUT"},
        {Constants::ZOOMED_OUT_CHARACTER, "ZOOMED_OUT_CHARACTER"}, {Constants::PREV_ARROW, "PREV_ARROW"},
        {Constants::NEXT_ARROW, "NEXT_ARROW"}, {Constants::ACTIVE, "active"}, {Constants::COMPLETED, "completed"},
        {Constants::LEVEL1, "LEVEL1"}, {Constants::LEVEL9, "LEVEL9"},
        {Constants::LEVEL_STATE_LOCKED, "LEVEL_STATE_LOCKED"}, {Constants::LEVEL_STATE_STARTED, "LEVEL_STATE_STARTED"},
        {Constants::LEVEL_STATE_COMPLETED, "LEVEL_STATE_COMPLETED"},
        {Constants::WIN_PANEL_POINTS, "WIN_PANEL_POINTS"}, {Constants::WIN_PANEL_LEVEL, "WIN_PANEL_LEVEL"},
        {Constants::WIN_PANEL_BADGE, "WIN_PANEL_BADGE"}, {Constants::GOLD_TEXT, "GOLD_TEXT"},
        {Constants::SILVER_TEXT, "SILVER_TEXT"}, {Constants::BRONZE_TEXT, "BRONZE_TEXT"},
        {Constants::POINTS_TEXT, "POINTS_TEXT"}, {Constants::CLUES_TEXT, "CLUES_TEXT"},
        {Constants::STARS_TEXT, "STARS_TEXT"},
        {Constants::SOUND_CLICK_1, "click3_sound"}, {Constants::SOUND_CHANGE_LETTER, "change_letter_sound"},
        {Constants::SOUND_CANCEL, "cancel_input_sound"}, {Constants::SOUND_LETTER, "tecla_letra_sound"},
        {Constants::SOUND_OPEN_KEYBOARD, "open_keyboard_sound"}, {Constants::SOUND_ZOOM_IN, "zoom_in_sound"},
        {Constants::SOUND_ZOOM_OUT, "zoom_out_sound"}, {Constants::SOUND_WIN, "win_sound"},
        {Constants::SOUND_LOOSE, "loose_sound"}, {Constants::SOUND_INTRO_PANEL, "intro_panel_sound"},
        {Constants::SOUND_SEE_CLUE, "see_clue_sound"}, {Constants::SOUND_NO_POINTS, "no_points_sound"},
        {Constants::SOUND_POINTS_ANIMATION_VERY_SHORT, "sonido_numbers_very_short_win"},
        {Constants::SOUND_POINTS_ANIMATION_SHORT, "sonido_numbers_short_win"},
        {Constants::SOUND_POINTS_ANIMATION, "sonido_numbers_win"},
        // Never sent, but still named after their files.
        {Constants::SOUND_CLICK_2, "click2_sound"}, {Constants::SOUND_CLICK_3, "click1_sound"},
        {Constants::SOUND_CLICK_4, "click5_sound"}, {Constants::SOUND_CLICK_5, "click7_sound"},
        {Constants::SOUND_SWIPE_CHARACTER, "swipe_character_sound"}, {Constants::SOUND_UNLOCK, "unlock_sound"},
        {Constants::SOUND_BADGE_OUT, "badge_out_sound"}, {Constants::SOUND_TROPHY_DROP, "caida_trofeo_sound"},
        {Constants::STANDARD_0765, "Standard0765"}, {Constants::STANDARD_0756, "Standard0756"},
        {Constants::RUSSIAN_FONT, "RussianFont"}, {Constants::RUSSIAN_BOLD_FONT, "RUSSIAN_BOLD_FONT"},
        {Constants::PIXEL_LCD_FONT, "PIXEL_LCD_FONT"}, {Constants::NUMBER_FONT, "NUMBER_FONT"},
        {Constants::NUMBER_BOLD_FONT, "NUMBER_BOLD_FONT"}, {Constants::LANG_SPANISH, "es"},
        {Constants::LANG_PORTUGUES, "pt"}, {Constants::KEYBOARD_STANDARD, "KEYBOARD_STANDARD"},
        {Constants::KEYBOARD_RUSSIAN, "KEYBOARD_RUSSIAN"}, {Constants::REWARD_TYPE_CLUES, "REWARD_TYPE_CLUES"},
        {Constants::REWARD_TYPE_THUNDERBOLT, "REWARD_TYPE_THUNDERBOLT"},
        {Constants::ACHIEVEMENT_STATUS_NO_COMPLETED, "no_completado"},
        {Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE, "completado_offline"},
        {Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER, "completado_gamecenter"},
        {Constants::LEADERBOARD_ANDROID_ACHIEVEMENTS, "LEADERBOARD_ANDROID_ACHIEVEMENTS"},
    };
    // clang-format on
    for (const auto& [value, expected] : fields) EXPECT_EQ(value, expected);

    // Labels are compared byte for byte, including their case: the Russian one is in small letters
    // while the others are in capitals.
    const std::vector<std::pair<std::string, std::string>> labels = {
        {"en", "ENGLISH"},  {"es", "ESPAÑOL"},    {"ru", "русский"},  {"pt", "PORTUGUÊS"},
        {"it", "ITALIANO"}, {"nl", "NEDERLANDS"}, {"fr", "FRANÇAIS"}, {"de", "DEUTSCH"},
        {"sv", "SVERIGE"},  {"pl", "POLSKI"},     {"tr", "TÜRKÇE"},
    };
    for (const auto& [code, label] : labels) EXPECT_EQ(Constants::langLabel(code), label) << code;
    const char* titles[] = {"Fan", "Freak", "Collector", "Hero", "Cyborg", "Mutant", "Alien", "Galactic", "Eternal"};
    // Levels count from 1 and the array from 0, hence n - 1: level 1 is "Fan" and level 9 is
    // "Eternal".
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(Constants::levelTitle(n), titles[n - 1]) << n;
    const int badges[] = {0, 250, 750, 1250, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 20000};
    // Badges count from 0, unlike levels, so the twelve thresholds are asked for with 0 to 11.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Constants::pointsBadge(i), badges[i]) << i;
}

// The fractions are compared exactly, without a tolerance. That works because each constant and
// its expected literal are the same double.
TEST(Constants, every_number_holds_its_value) {
    EXPECT_EQ(Constants::TOTAL_LEVELS, 9.0);
    EXPECT_EQ(Constants::PORCENTAJE_DESBLOQUEO_NIVEL, 0.8);
    EXPECT_EQ(Constants::WIN_INFORMATION_TRANSITION_SPEED, 0.5);
    EXPECT_EQ(Constants::CHARACTER_WIDTH, 536.0);
    EXPECT_EQ(Constants::CHARACTER_HEIGHT, 670.0);
    EXPECT_EQ(Constants::ZOOM_IN_SCALE, 5.0);
    EXPECT_EQ(Constants::MAX_LETTERS_PER_ROW_IN_CLUES, 22);
    // 24 * 60 * 60 = 86400.
    EXPECT_EQ(Constants::SECONDS_IN_24_HOURS, 86400);
    // 19 of 25 solved unlocks nothing, the 20th does.
    EXPECT_LT(19 / 25.0, Constants::PORCENTAJE_DESBLOQUEO_NIVEL);
    // 20 / 25.0 is 0.8 and equals the constant exactly, so the share must be compared with >=; a
    // plain > would ask for a 21st character. The .0 matters as well: in whole numbers both 19 /
    // 25 and 20 / 25 would be 0.
    EXPECT_GE(20 / 25.0, Constants::PORCENTAJE_DESBLOQUEO_NIVEL);
}

TEST(Constants, lookups_by_built_name) {
    EXPECT_EQ(Constants::levelTitle(1), "Fan");
    EXPECT_EQ(Constants::levelTitle(9), "Eternal");
    // One past the last level gives an empty text, not an error, so a caller has to expect a title
    // without words.
    EXPECT_EQ(Constants::levelTitle(10), "");
    EXPECT_EQ(Constants::langLabel("ru"), "русский");
    EXPECT_EQ(Constants::langLabel("tr"), "TÜRKÇE");
    // An unknown language code also gives an empty label. The loop below makes sure that none of
    // the eleven known codes falls into that case.
    EXPECT_EQ(Constants::langLabel("ja"), "");
    for (const char* code : {"es", "en", "pt", "ru", "nl", "fr", "de", "it", "sv", "pl", "tr"}) {
        EXPECT_FALSE(Constants::langLabel(code).empty()) << code;
    }
}

// Besides the two ends of the range, this checks the order of the thresholds, which the table of
// values above does not state as a rule.
TEST(Constants, badge_thresholds_rise) {
    EXPECT_EQ(Constants::pointsBadge(0), 0);
    EXPECT_EQ(Constants::pointsBadge(1), 250);
    EXPECT_EQ(Constants::pointsBadge(11), 20000);
    // Outside the range the answer is -1. It cannot be 0, because 0 is the real threshold of the
    // first badge.
    EXPECT_EQ(Constants::pointsBadge(12), -1);
    // Starts at 1 so that i - 1 stays in range. The comparison is strict: two badges may not share
    // a threshold, or the same points would reach both at once.
    for (int i = 1; i < 12; ++i) EXPECT_GT(Constants::pointsBadge(i), Constants::pointsBadge(i - 1));
}

// Samples ids of two forms: three with a common prefix that differ in their closing digits, and
// one dotted name. They are compared as whole texts, so the leading zeros count.
TEST(Constants, game_service_ids_share_their_prefix_and_differ) {
    EXPECT_EQ(Constants::GC_ANDROID_ACHIEVEMENT_1ST_PIXEL, "BRLMR0000000000001");
    EXPECT_EQ(Constants::LEADERBOARD_ANDROID_CHARACTERS_ID, "BRLMR0000000000023");
    EXPECT_EQ(Constants::GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED_ALL_GOLDS, "BRLMR0000000000020");
    EXPECT_EQ(Constants::GC_ACHIEVEMENT_ALL_GOLDS, "fennimark.voruzu.achi_all_golds_level");
}

TEST(Constants, run_time_fields_start_over) {
    // Both fields are static and keep what is written to them for the rest of the process. The
    // values 28 and 15 differ from the defaults, so the checks below would fail if the reset did
    // nothing.
    Constants::MAX_LETTERS_PER_ROW = 28;
    Constants::CLUES_REWARD_NUMBER = 15;
    Constants::resetRuntimeFields();
    EXPECT_EQ(Constants::MAX_LETTERS_PER_ROW, 22);
    EXPECT_EQ(Constants::CLUES_REWARD_NUMBER, 0);
    // SYSTEM is not changed by this test; only the value it has after the reset is checked.
    EXPECT_EQ(Constants::SYSTEM, "SYSTEM");
}
