// The ids, names and numbers the game shares, and the six fields written at run time.
#pragma once

#include <string>

#include "engine/core/Singletons.hpp"

namespace brellmoor {

// Holds texts and numbers that other code refers to by name, look-ups over some of them, and a
// small set of fields that change at run time. Every field is static and inline, so the whole
// program shares one copy, defined here without a line in a source file. Several texts differ from
// their field's name, so comparisons should go through the field. Titles and language labels are
// also reached by a built name through byName, whose table must be kept in step with the fields.
// The changeable fields are put back by resetRuntimeFields, which is registered below the class.
class Constants {
public:
    // Platforms
    static inline const std::string iOS = "iOS";
    // The text is "ANDROID_OS", so a test against the literal "ANDROID" would not match; the other
    // three platform texts are the same as their field names.
    static inline const std::string ANDROID = "ANDROID_OS";
    static inline const std::string MAC = "MAC";
    static inline const std::string WINDOWS = "WINDOWS";

    // Sections
    static inline const std::string HOME = "HOME";
    static inline const std::string LEVELS = "LEVELS";
    static inline const std::string GRID = "GRID";
    static inline const std::string SCORE = "SCORE";
    static inline const std::string SETTINGS = "SETTINGS";
    // Anything that stores or compares this section's id sees "SHOP", not the field's name.
    static inline const std::string INVENTORY = "SHOP";
    // Lower case, unlike the sections above; string comparison is case-sensitive, so "MENU" is a
    // different id.
    static inline const std::string MENU = "menu";
    static inline const std::string LIGHTBOX = "ligbhtbox";
    static inline const std::string BACKGROUND = "BACKGROUND";
    static inline const std::string LOADING = "LOADING";
    static inline const std::string CHARACTER = "CHARACTER";
    static inline const std::string ABOUT = "ABOUT";
    static inline const std::string EXTRAS = "EXTRAS";
    static inline const std::string LIGHTNING = "LIGHTNING";

    // Top-bar states
    static inline const std::string MENU_STATE_HOME = "MENU_STATE_HOME";
    static inline const std::string MENU_STATE_ALL = "MENU_STATE_ALL";
    static inline const std::string MENU_STATE_CHARACTER = "MENU_STATE_CHARACTER";
    static inline const std::string MENU_STATE_NONE = "MENU_STATE_NONE";

    // Play states, zoom directions, arrows
    static inline const std::string GRID_STATE = "GRID_STATE";
    static inline const std::string TWEENING_STATE = "TWEENING_STATE";
    static inline const std::string CHARACTER_STATE = "CHARCTER_STATE";
    static inline const std::string ZOOMED_IN_CHARACTER = "ZOOMED_IN_CHARACTER";
    // ZOOMED_IN and ZOOMED_OUT hold the shorter texts "ZOOM_IN" and "ZOOM_OUT", while the two
    // _CHARACTER fields hold their own names. Appending "_CHARACTER" to ZOOMED_IN gives
    // "ZOOM_IN_CHARACTER", which equals none of them.
    static inline const std::string ZOOMED_IN = "ZOOM_IN";
    static inline const std::string ZOOMED_OUT = "ZOOM_OUT";
    static inline const std::string ZOOMED_OUT_CHARACTER = "ZOOMED_OUT_CHARACTER";
    static inline const std::string PREV_ARROW = "PREV_ARROW";
    static inline const std::string NEXT_ARROW = "NEXT_ARROW";

    // Character states
    static inline const std::string ACTIVE = "active";
    static inline const std::string COMPLETED = "completed";

    // Levels
    static inline const std::string LEVEL1 = "LEVEL1";
    // Each of these ids has to equal what levelId gives for the same number, since levelNumber
    // compares with levelId and does not read these fields. A new level needs its id and title
    // here, a higher LEVEL_COUNT and a line in the byName table; without that line levelTitle
    // gives an empty text.
    static inline const std::string LEVEL2 = "LEVEL2";
    static inline const std::string LEVEL3 = "LEVEL3";
    static inline const std::string LEVEL4 = "LEVEL4";
    static inline const std::string LEVEL5 = "LEVEL5";
    static inline const std::string LEVEL6 = "LEVEL6";
    static inline const std::string LEVEL7 = "LEVEL7";
    static inline const std::string LEVEL8 = "LEVEL8";
    static inline const std::string LEVEL9 = "LEVEL9";
    // Found by a built name: levelTitle(4) asks for "LEVEL4_TITLE" and gets "Hero". The titles are
    // constants, so they stay the same in every language.
    static inline const std::string LEVEL1_TITLE = "Fan";
    static inline const std::string LEVEL2_TITLE = "Freak";
    static inline const std::string LEVEL3_TITLE = "Collector";
    static inline const std::string LEVEL4_TITLE = "Hero";
    static inline const std::string LEVEL5_TITLE = "Cyborg";
    static inline const std::string LEVEL6_TITLE = "Mutant";
    static inline const std::string LEVEL7_TITLE = "Alien";
    static inline const std::string LEVEL8_TITLE = "Galactic";
    static inline const std::string LEVEL9_TITLE = "Eternal";
    // The upper bound of levelNumber's search. With 8 here "LEVEL9" would give 0, though
    // levelTitle(9) would still find "Eternal".
    static constexpr int LEVEL_COUNT = 9;
    // The same number as a double, so 3 / TOTAL_LEVELS keeps its fraction (0.333) where 3 /
    // LEVEL_COUNT gives 0.
    static inline const double TOTAL_LEVELS = LEVEL_COUNT;
    // A level's characters stand in a square grid, numbered row by row.
    static constexpr int GRID_COLUMNS = 5;
    static constexpr int GRID_ROWS = 5;
    // Derived from the grid, 5 * 5 = 25, so it follows a change of columns or rows. Over the nine
    // levels that makes 225 characters.
    static inline const int CHARACTERS_PER_LEVEL = GRID_COLUMNS * GRID_ROWS;
    // A share of one, not a number out of 100: applied to CHARACTERS_PER_LEVEL it gives 25 * 0.8 =
    // 20.
    static inline const double PORCENTAJE_DESBLOQUEO_NIVEL = 0.8;
    // These states choose a level button's look in AButtonLevel: locked takes picture 0 and sets
    // isLocked, completed takes picture 2. LEVEL_STATE_STARTED has no test of its own there and
    // gets picture 1 as the remaining case, so a further state added here would look started until
    // lookOf tests for it.
    static inline const std::string LEVEL_STATE_LOCKED = "LEVEL_STATE_LOCKED";
    static inline const std::string LEVEL_STATE_STARTED = "LEVEL_STATE_STARTED";
    static inline const std::string LEVEL_STATE_COMPLETED = "LEVEL_STATE_COMPLETED";

    // Numbers
    static inline const double WIN_INFORMATION_TRANSITION_SPEED = 0.5;
    static inline const double CHARACTER_WIDTH = 536.0;
    static inline const double CHARACTER_HEIGHT = 670.0;
    static inline const double ZOOM_IN_SCALE = 5.0;
    // A constant, unlike MAX_LETTERS_PER_ROW near the end of the class, which starts at the same
    // 22 but can be changed at run time. Changing one does not move the other.
    static inline const int MAX_LETTERS_PER_ROW_IN_CLUES = 22;
    static inline const int SECONDS_IN_24_HOURS = 86400;
    // The tries stored for a character the thunderbolt solved; it counts as a gold.
    static inline const int THUNDERBOLT_TRIES = -1;

    // Badge thresholds
    static inline const int POINTS_BADGE_0 = 0;
    // The values rise with the index and the gaps never shrink: 250, 500, 500, 750, then 1000 four
    // times, 2000 twice and 10000. pointsBadge lists the fields one by one in an array of twelve,
    // so a new badge needs an entry there and a larger size, and the order there decides which
    // index gives which value.
    static inline const int POINTS_BADGE_1 = 250;
    static inline const int POINTS_BADGE_2 = 750;
    static inline const int POINTS_BADGE_3 = 1250;
    static inline const int POINTS_BADGE_4 = 2000;
    static inline const int POINTS_BADGE_5 = 3000;
    static inline const int POINTS_BADGE_6 = 4000;
    static inline const int POINTS_BADGE_7 = 5000;
    static inline const int POINTS_BADGE_8 = 6000;
    static inline const int POINTS_BADGE_9 = 8000;
    static inline const int POINTS_BADGE_10 = 10000;
    // pointsBadge(11) gives this value and pointsBadge(12) gives -1. As -1 lies below every
    // threshold, a caller comparing points with the result has to test for it first.
    static inline const int POINTS_BADGE_11 = 20000;

    // Win panels
    static inline const std::string WIN_PANEL_POINTS = "WIN_PANEL_POINTS";
    static inline const std::string WIN_PANEL_LEVEL = "WIN_PANEL_LEVEL";
    static inline const std::string WIN_PANEL_BADGE = "WIN_PANEL_BADGE";
    static inline const std::string WIN_PANEL_GAME_OVER = "WIN_PANEL_GAME_OVER";

    // Text keys of the overlays' number fields
    static inline const std::string GOLD_TEXT = "GOLD_TEXT";
    static inline const std::string SILVER_TEXT = "SILVER_TEXT";
    static inline const std::string BRONZE_TEXT = "BRONZE_TEXT";
    static inline const std::string POINTS_TEXT = "POINTS_TEXT";
    static inline const std::string CLUES_TEXT = "CLUES_TEXT";
    static inline const std::string STARS_TEXT = "STARS_TEXT";
    static inline const std::string TRIES_TEXT = "TRIES_TEXT";
    static inline const std::string TOTAL_CHARACTERS_ACHIEVED_TEXT = "TOTAL_CHARACTERS_ACHIEVED_TEXT";
    static inline const std::string TOTAL_TIME_TEXT = "TOTAL_TIME_TEXT";

    // Sound ids: the file is "assets/sound/" + id + ".mp3"
    static inline const std::string SOUND_CLICK_1 = "click3_sound";
    // By the rule above this one is read from "assets/sound/change_letter_sound.mp3". The text is
    // the file's name without folder or ending; writing ".mp3" here would double it.
    static inline const std::string SOUND_CHANGE_LETTER = "change_letter_sound";
    static inline const std::string SOUND_CANCEL = "cancel_input_sound";
    static inline const std::string SOUND_LETTER = "tecla_letra_sound";
    static inline const std::string SOUND_OPEN_KEYBOARD = "open_keyboard_sound";
    static inline const std::string SOUND_ZOOM_IN = "zoom_in_sound";
    static inline const std::string SOUND_ZOOM_OUT = "zoom_out_sound";
    static inline const std::string SOUND_WIN = "win_sound";
    static inline const std::string SOUND_LOOSE = "loose_sound";
    static inline const std::string SOUND_INTRO_PANEL = "intro_panel_sound";
    static inline const std::string SOUND_SEE_CLUE = "see_clue_sound";
    static inline const std::string SOUND_NO_POINTS = "no_points_sound";
    static inline const std::string SOUND_POINTS_ANIMATION_VERY_SHORT = "sonido_numbers_very_short_win";
    static inline const std::string SOUND_POINTS_ANIMATION_SHORT = "sonido_numbers_short_win";
    static inline const std::string SOUND_POINTS_ANIMATION = "sonido_numbers_win";
    // The number in a SOUND_CLICK_ name need not be the one in its file: SOUND_CLICK_1 is
    // "click3_sound", SOUND_CLICK_3 is "click1_sound" and SOUND_CLICK_4 is "click5_sound". The id
    // cannot be built from the number.
    static inline const std::string SOUND_CLICK_2 = "click2_sound";
    static inline const std::string SOUND_CLICK_3 = "click1_sound";
    static inline const std::string SOUND_CLICK_4 = "click5_sound";
    static inline const std::string SOUND_CLICK_5 = "click7_sound";
    static inline const std::string SOUND_SWIPE_CHARACTER = "swipe_character_sound";
    static inline const std::string SOUND_UNLOCK = "unlock_sound";
    static inline const std::string SOUND_BADGE_OUT = "badge_out_sound";
    static inline const std::string SOUND_TROPHY_DROP = "caida_trofeo_sound";

    // Font ids
    static inline const std::string STANDARD_0765 = "Standard0765";
    static inline const std::string STANDARD_0756 = "Standard0756";
    // An id for FontManager::getFontName, not a font name to give to a label directly.
    // AButtonLevel uses this one for its captions whatever the language, so a change here reaches
    // every level button.
    static inline const std::string RUSSIAN_FONT = "RussianFont";
    static inline const std::string RUSSIAN_BOLD_FONT = "RUSSIAN_BOLD_FONT";
    static inline const std::string PIXEL_LCD_FONT = "PIXEL_LCD_FONT";
    static inline const std::string NUMBER_FONT = "NUMBER_FONT";
    static inline const std::string NUMBER_BOLD_FONT = "NUMBER_BOLD_FONT";

    // Languages
    static inline const std::string LANG_SPANISH = "es";
    // LANG_SPANISH and LANG_PORTUGUES hold two-letter codes that langLabel takes, so
    // langLabel(LANG_PORTUGUES) gives "PORTUGUÊS". LANG_ENGLISH and the fields after it hold their
    // own names instead, and langLabel gives an empty text for them.
    static inline const std::string LANG_PORTUGUES = "pt";
    // The ending is the language code in lower case, because langLabel appends the code to
    // "LANG_LABEL_" and byName needs an exact match. A twelfth language needs a field here and a
    // line in byName's table.
    static inline const std::string LANG_LABEL_en = "ENGLISH";
    static inline const std::string LANG_LABEL_es = "ESPAÑOL";
    // In UTF-8 these seven letters take 14 bytes, so size() is not the number of letters.
    static inline const std::string LANG_LABEL_ru = "русский";
    static inline const std::string LANG_LABEL_pt = "PORTUGUÊS";
    static inline const std::string LANG_LABEL_it = "ITALIANO";
    static inline const std::string LANG_LABEL_nl = "NEDERLANDS";
    static inline const std::string LANG_LABEL_fr = "FRANÇAIS";
    static inline const std::string LANG_LABEL_de = "DEUTSCH";
    static inline const std::string LANG_LABEL_sv = "SVERIGE";
    static inline const std::string LANG_LABEL_pl = "POLSKI";
    static inline const std::string LANG_LABEL_tr = "TÜRKÇE";
    static inline const std::string LANG_ENGLISH = "LANG_ENGLISH";
    static inline const std::string LANG_FRANCAIS = "LANG_FRANCAIS";
    static inline const std::string LANG_DEUTSCHE = "LANG_DEUTSCHE";
    static inline const std::string LANG_ITALIANO = "LANG_ITALIANO";
    static inline const std::string LANG_RUSSIAN = "LANG_RUSSIAN";

    // Keyboard layouts
    static inline const std::string KEYBOARD_STANDARD = "KEYBOARD_STANDARD";
    static inline const std::string KEYBOARD_RUSSIAN = "KEYBOARD_RUSSIAN";

    // Reward types
    static inline const std::string REWARD_TYPE_CLUES = "REWARD_TYPE_CLUES";
    static inline const std::string REWARD_TYPE_THUNDERBOLT = "REWARD_TYPE_THUNDERBOLT";

    // Achievement statuses
    static inline const std::string ACHIEVEMENT_STATUS_NO_COMPLETED = "no_completado";
    // Two of the three statuses are completed ones, so a test for completion has to accept both,
    // or check that the status is not ACHIEVEMENT_STATUS_NO_COMPLETED.
    static inline const std::string ACHIEVEMENT_STATUS_COMPLETED_OFFLINE = "completado_offline";
    static inline const std::string ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER = "completado_gamecenter";

    // Game-service identifiers (settings of the build; these are the project's placeholders)
    static inline const std::string GC_ANDROID_ACHIEVEMENT_1ST_PIXEL = "BRLMR0000000000001";
    // Achievements come in pairs, a field with ANDROID in its name and one without. A new
    // achievement needs both, and as the two texts follow different schemes, neither can be worked
    // out from the other.
    static inline const std::string GC_ACHIEVEMENT_1ST_PIXEL = "fennimark.voruzu.achi_1st_pixel";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_1ST_GOLD = "BRLMR0000000000002";
    static inline const std::string GC_ACHIEVEMENT_1ST_GOLD = "fennimark.voruzu.achi_1st_gold";
    // In this group the number ending the ANDROID text is the level plus 2: level 1 has 3 and
    // level 9 has 11. The other text ends in the level itself.
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_1_COMPLETED = "BRLMR0000000000003";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_1_COMPLETED = "fennimark.voruzu.achi_level_1";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_2_COMPLETED = "BRLMR0000000000004";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_2_COMPLETED = "fennimark.voruzu.achi_level_2";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_3_COMPLETED = "BRLMR0000000000005";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_3_COMPLETED = "fennimark.voruzu.achi_level_3";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_4_COMPLETED = "BRLMR0000000000006";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_4_COMPLETED = "fennimark.voruzu.achi_level_4";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_5_COMPLETED = "BRLMR0000000000007";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_5_COMPLETED = "fennimark.voruzu.achi_level_5";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_6_COMPLETED = "BRLMR0000000000008";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_6_COMPLETED = "fennimark.voruzu.achi_level_6";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_7_COMPLETED = "BRLMR0000000000009";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_7_COMPLETED = "fennimark.voruzu.achi_level_7";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_8_COMPLETED = "BRLMR0000000000010";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_8_COMPLETED = "fennimark.voruzu.achi_level_8";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED = "BRLMR0000000000011";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_9_COMPLETED = "fennimark.voruzu.achi_level_9";
    // Here the ANDROID number is the level plus 11, from 12 to 20, and the other text puts
    // "_all_golds" after the level.
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_1_COMPLETED_ALL_GOLDS = "BRLMR0000000000012";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_1_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_1_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_2_COMPLETED_ALL_GOLDS = "BRLMR0000000000013";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_2_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_2_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_3_COMPLETED_ALL_GOLDS = "BRLMR0000000000014";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_3_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_3_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_4_COMPLETED_ALL_GOLDS = "BRLMR0000000000015";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_4_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_4_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_5_COMPLETED_ALL_GOLDS = "BRLMR0000000000016";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_5_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_5_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_6_COMPLETED_ALL_GOLDS = "BRLMR0000000000017";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_6_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_6_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_7_COMPLETED_ALL_GOLDS = "BRLMR0000000000018";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_7_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_7_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_8_COMPLETED_ALL_GOLDS = "BRLMR0000000000019";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_8_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_8_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED_ALL_GOLDS = "BRLMR0000000000020";
    static inline const std::string GC_ACHIEVEMENT_LEVEL_9_COMPLETED_ALL_GOLDS =
        "fennimark.voruzu.achi_level_9_all_golds";
    static inline const std::string GC_ANDROID_ACHIEVEMENT_ALL_GOLDS = "BRLMR0000000000021";
    static inline const std::string GC_ACHIEVEMENT_ALL_GOLDS = "fennimark.voruzu.achi_all_golds_level";
    static inline const std::string LEADERBOARD_ANDROID_POINTS_ID = "BRLMR0000000000022";
    static inline const std::string LEADERBOARD_POINTS_ID = "points";
    static inline const std::string LEADERBOARD_ANDROID_CHARACTERS_ID = "BRLMR0000000000023";
    static inline const std::string LEADERBOARD_CHARACTERS_ID = "characters";
    // Holds its own name and has no partner without ANDROID, unlike the two leaderboards above.
    static inline const std::string LEADERBOARD_ANDROID_ACHIEVEMENTS = "LEADERBOARD_ANDROID_ACHIEVEMENTS";

    // Declared and not read by the game
    static inline const std::string EXTRA_DESCRIPTION = "EXTRA_DESCRIPTION";
    static inline const std::string EXTRA_ERROR = "EXTRA_ERROR";
    static inline const std::string LEVEL_COMPLETED_BANNER_TEXT = "LEVEL_COMPLETED_BANNER_TEXT";
    static inline const std::string LEVELS_COMPLETED_BANNER_TEXT = "LEVELS_COMPLETED_BANNER_TEXT";
    static inline const std::string FACEBOOK = "FACEBOOK";
    static inline const std::string TWITTER = "TWITTER";
    static inline const std::string SHARE_CHARACTER_ASK_FACEBOOK_TITLE_TEXT = "SHARE_CHARACTER_ASK_FACEBOOK_TITLE_TEXT";
    static inline const std::string SHARE_CHARACTER_WIN_FACEBOOK_TITLE_TEXT = "SHARE_CHARACTER_WIN_FACEBOOK_TITLE_TEXT";
    static inline const std::string SHARE_GRID_FACEBOOK_TITLE_TEXT = "SHARE_GRID_FACEBOOK_TITLE_TEXT";
    static inline const std::string SHARE_FACEBOOK_DESCRIPTION_TEXT = "SHARE_FACEBOOK_DESCRIPTION_TEXT";
    static inline const std::string SHARE_FACEBOOK_DESCRIPTION_QUESTION_TEXT =
        "SHARE_FACEBOOK_DESCRIPTION_QUESTION_TEXT";
    static inline const std::string LOADING_TEXT = "LOADING_TEXT";
    static inline const std::string BADGE_TITLE = "BADGE_TITLE";
    static inline const std::string WEBSERVICE_LOADED = "WEBSERVICE_LOADED";
    static inline const std::string WEBSERVICE_LOADING = "WEBSERVICE_LOADING";
    static inline const std::string LABEL_BADGE_0 = "LABEL_BADGE_0";
    static inline const std::string LABEL_BADGE_1 = "LABEL_BADGE_1";
    static inline const std::string LABEL_BADGE_2 = "LABEL_BADGE_2";
    static inline const std::string LABEL_BADGE_3 = "LABEL_BADGE_3";
    static inline const std::string LABEL_BADGE_4 = "LABEL_BADGE_4";
    static inline const std::string LABEL_BADGE_5 = "LABEL_BADGE_5";
    static inline const std::string LABEL_BADGE_6 = "LABEL_BADGE_6";
    static inline const std::string LABEL_BADGE_7 = "LABEL_BADGE_7";
    static inline const std::string LABEL_BADGE_8 = "LABEL_BADGE_8";
    static inline const std::string LABEL_BADGE_9 = "LABEL_BADGE_9";
    static inline const std::string LABEL_BADGE_10 = "LABEL_BADGE_10";
    static inline const std::string LABEL_BADGE_11 = "LABEL_BADGE_11";

    // Written at run time (see where each is set); each start begins again from these values.
    static inline std::string OS;
    // Starts as its own name, not empty like OS, so a test for an unset SYSTEM has to compare with
    // "SYSTEM".
    static inline std::string SYSTEM = "SYSTEM";
    static inline int CLUES_REWARD_NUMBER = 0;
    // Each start value in this group is written a second time in resetRuntimeFields. Change both
    // together, or a run after a reset would begin with other values than the first one.
    static inline int MAX_LETTERS_PER_ROW = 22;
    static inline bool isVideoRewardCached = false;
    static inline std::string currentCharacterGuessed;

    // The badge threshold of index 0..11; -1 outside.
    static int pointsBadge(int index);
    // "LEVEL" + n: the id of level n in the levels file, the save and the level buttons.
    static std::string levelId(int level);
    // The n of a level id "LEVEL1" to "LEVEL9"; 0 for any other text.
    static int levelNumber(const std::string& id);
    // The field LEVEL<n>_TITLE for n 1..9; "" otherwise.
    static std::string levelTitle(int level);
    // "LANG_LABEL_" + code for the 11 interface codes; "" otherwise.
    static std::string langLabel(const std::string& code);
    // The value of a field by its built name ("LEVEL3_TITLE", "LANG_LABEL_ru"); "" when no such field.
    static std::string byName(const std::string& name);
    // Puts the run-time fields back to their start values; every Singletons::destroyAll() runs it.
    static void resetRuntimeFields();
};

// inline makes this one object however many files include the header. It stands after the class,
// so the run-time fields are initialised before it.
inline const engine::Singletons::Kept constantsRuntimeFieldsReset{"Constants", &Constants::resetRuntimeFields};

}  // namespace brellmoor
