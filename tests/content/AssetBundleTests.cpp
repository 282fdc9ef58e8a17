// The asset bundle the build lays out: every frame, clip, level picture, sound and font the game asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/clip/ClipLibrary.hpp"
#include "engine/clip/SpriteSheet.hpp"
#include "engine/graphics/BitmapData.hpp"

namespace fs = std::filesystem;

namespace {

// BRELLMOOR_BINARY_DIR is set by the build, and the tests read the assets from the build tree, not
// from the sources. The bundle must therefore be laid out before they run, and a change to a
// source picture or sound is seen here only after the next build.
const fs::path kAssets = fs::path(BRELLMOOR_BINARY_DIR) / "assets";

// The views ask for pictures by these strings at run time, such as "settings_bg",
// "stars_background" and "skip_win", so the compiler cannot catch a wrong name. Spellings such as
// "achivements_btn" are keys and must stay as the sheet has them. The names stand in text order,
// hence "1_10" before "1_2", but the order has no effect. Only presence is tested: a frame in the
// sheet that is not listed here goes unnoticed, so a new picture needs its name added. "letter_Ç"
// and "letter_Ñ" depend on this file being saved as UTF-8, the encoding of JSON strings.
const std::vector<std::string> kFrames = {"1_1",
                                          "1_10",
                                          "1_11",
                                          "1_2",
                                          "1_3",
                                          "1_4",
                                          "1_5",
                                          "1_6",
                                          "1_7",
                                          "1_8",
                                          "1_9",
                                          "2_1",
                                          "2_10",
                                          "2_11",
                                          "2_2",
                                          "2_3",
                                          "2_4",
                                          "2_5",
                                          "2_6",
                                          "2_7",
                                          "2_8",
                                          "2_9",
                                          "3_1",
                                          "3_2",
                                          "3_3",
                                          "3_4",
                                          "3_5",
                                          "3_6",
                                          "3_7",
                                          "3_8",
                                          "3_9",
                                          "achievements_and_ranks_button",
                                          "achivements_btn",
                                          "arrow",
                                          "back",
                                          "badge-0",
                                          "badge-1",
                                          "badge-10",
                                          "badge-11",
                                          "badge-2",
                                          "badge-3",
                                          "badge-4",
                                          "badge-5",
                                          "badge-6",
                                          "badge-7",
                                          "badge-8",
                                          "badge-9",
                                          "badge-locked",
                                          "bgClues",
                                          "bg_bronze",
                                          "bg_default",
                                          "bg_gold",
                                          "bg_silver",
                                          "bg_teclado",
                                          "black_pixel",
                                          "bolt_mini",
                                          "border",
                                          "bronze_badge",
                                          "change_letter",
                                          "change_letter_over",
                                          "check_active",
                                          "close",
                                          "clue_button_active",
                                          "clue_button_inactive",
                                          "clue_icon_clean",
                                          "clue_separator",
                                          "cluesIcon",
                                          "clues_background",
                                          "facebook_button_nologged",
                                          "facebook_login_bg",
                                          "facebook_login_button",
                                          "fondo_degradado",
                                          "gold_badge",
                                          "home_label_1",
                                          "home_label_2",
                                          "home_label_3",
                                          "home_letter_1",
                                          "home_letter_2",
                                          "home_letter_3",
                                          "home_letter_4",
                                          "home_letter_5",
                                          "home_letter_6",
                                          "home_menu_more",
                                          "home_menu_score",
                                          "home_menu_settings",
                                          "home_menu_shop",
                                          "home_pipe",
                                          "info_clues",
                                          "info_facebook",
                                          "info_instagram",
                                          "info_thunderbolt",
                                          "info_twitter",
                                          "language_arrow",
                                          "language_arrow_pressed",
                                          "language_bg_active",
                                          "language_bg_names",
                                          "leaderboards-1_btn",
                                          "leaderboards-2_btn",
                                          "letter_0_normal",
                                          "letter_0_over",
                                          "letter_1_normal",
                                          "letter_1_over",
                                          "letter_2_normal",
                                          "letter_2_over",
                                          "letter_3_normal",
                                          "letter_3_over",
                                          "letter_4_normal",
                                          "letter_4_over",
                                          "letter_5_normal",
                                          "letter_5_over",
                                          "letter_6_normal",
                                          "letter_6_over",
                                          "letter_7_normal",
                                          "letter_7_over",
                                          "letter_8_normal",
                                          "letter_8_over",
                                          "letter_9_normal",
                                          "letter_9_over",
                                          "letter_A_normal",
                                          "letter_A_over",
                                          "letter_B_normal",
                                          "letter_B_over",
                                          "letter_C_normal",
                                          "letter_C_over",
                                          "letter_D_normal",
                                          "letter_D_over",
                                          "letter_E_normal",
                                          "letter_E_over",
                                          "letter_F_normal",
                                          "letter_F_over",
                                          "letter_G_normal",
                                          "letter_G_over",
                                          "letter_H_normal",
                                          "letter_H_over",
                                          "letter_I_normal",
                                          "letter_I_over",
                                          "letter_J_normal",
                                          "letter_J_over",
                                          "letter_K_normal",
                                          "letter_K_over",
                                          "letter_L_normal",
                                          "letter_L_over",
                                          "letter_M_normal",
                                          "letter_M_over",
                                          "letter_N_normal",
                                          "letter_N_over",
                                          "letter_O_normal",
                                          "letter_O_over",
                                          "letter_P_normal",
                                          "letter_P_over",
                                          "letter_Q_normal",
                                          "letter_Q_over",
                                          "letter_R_normal",
                                          "letter_R_over",
                                          "letter_S_normal",
                                          "letter_S_over",
                                          "letter_T_normal",
                                          "letter_T_over",
                                          "letter_U_normal",
                                          "letter_U_over",
                                          "letter_V_normal",
                                          "letter_V_over",
                                          "letter_W_normal",
                                          "letter_W_over",
                                          "letter_X_normal",
                                          "letter_X_over",
                                          "letter_Y_normal",
                                          "letter_Y_over",
                                          "letter_Z_normal",
                                          "letter_Z_over",
                                          "letter_Ç_normal",
                                          "letter_Ç_over",
                                          "letter_Ñ_normal",
                                          "letter_Ñ_over",
                                          "level1_completed",
                                          "level1_locked",
                                          "level1_unlocked",
                                          "level2_completed",
                                          "level2_locked",
                                          "level2_unlocked",
                                          "level3_completed",
                                          "level3_locked",
                                          "level3_unlocked",
                                          "level4_completed",
                                          "level4_locked",
                                          "level4_unlocked",
                                          "level5_completed",
                                          "level5_locked",
                                          "level5_unlocked",
                                          "level6_completed",
                                          "level6_locked",
                                          "level6_unlocked",
                                          "level7_completed",
                                          "level7_locked",
                                          "level7_unlocked",
                                          "level8_completed",
                                          "level8_locked",
                                          "level8_unlocked",
                                          "level9_completed",
                                          "level9_locked",
                                          "level9_unlocked",
                                          "mainButton_error",
                                          "menuHomeImage",
                                          "music_on_active",
                                          "music_on_inactive",
                                          "ok_btn",
                                          "out_of_clues_panel",
                                          "pixel",
                                          "row_1-1",
                                          "row_1-2",
                                          "row_1-3",
                                          "row_1-4",
                                          "row_1-5",
                                          "row_2-1",
                                          "row_2-2",
                                          "row_2-3",
                                          "row_2-4",
                                          "row_2-5",
                                          "row_3-1",
                                          "row_3-2",
                                          "row_3-3",
                                          "row_3-4",
                                          "row_3-5",
                                          "row_4-1",
                                          "row_4-2",
                                          "row_4-3",
                                          "row_4-4",
                                          "row_4-5",
                                          "row_5-1",
                                          "row_5-2",
                                          "row_5-3",
                                          "row_5-4",
                                          "row_5-5",
                                          "row_6-1",
                                          "row_6-2",
                                          "row_6-3",
                                          "row_6-4",
                                          "row_6-5",
                                          "row_7-1",
                                          "row_7-2",
                                          "row_7-3",
                                          "row_7-4",
                                          "row_7-5",
                                          "row_8-1",
                                          "row_8-2",
                                          "row_8-3",
                                          "row_8-4",
                                          "row_8-5",
                                          "row_9-1",
                                          "row_9-2",
                                          "row_9-3",
                                          "row_9-4",
                                          "row_9-5",
                                          "scoreIcon",
                                          "score_background",
                                          "settingsIcon",
                                          "settings_bg",
                                          "share_bg",
                                          "share_facebook",
                                          "share_instagram",
                                          "share_twitter",
                                          "silver_badge",
                                          "skip_win",
                                          "slash_hang_letter",
                                          "sound_on_active",
                                          "sound_on_inactive",
                                          "star_clean_icon",
                                          "stars_background",
                                          "stash_bg",
                                          "thunderbolt_button",
                                          "thunderbolt_videoreward",
                                          "thunderbolt_wait_recharged",
                                          "tutorial_1",
                                          "tutorial_2",
                                          "tutorial_3",
                                          "tutorial_4",
                                          "tutorial_5",
                                          "tutorial_continue",
                                          "videoads_btn",
                                          "videoads_disabled_btn",
                                          "win_message_background"};

// These are the class names under which the library creates clips, so case and the leading
// underscore of "_letterTextAlignedLeft" count. "ThunderboltIcon" is the one StarsView asks for.
// The list is checked for presence only; three of its clips are also created and looked into by
// the clip test below.
const std::vector<std::string> kLibraryClips = {"CluesIconAnimation",
                                                "ThunderIconAnimation",
                                                "ActiveClueAnimation",
                                                "ThunderboltIcon",
                                                "ThunderboltChargedAnimation",
                                                "HomeAnimation",
                                                "PlayHomeButton",
                                                "ShakeyAnimation",
                                                "SettingsItemAnimation",
                                                "ScoreItemAnimation",
                                                "ShopItemAnimation",
                                                "MoreAppsItemAnimation",
                                                "FacebookIconAnimation",
                                                "TwitterIconAnimation",
                                                "InstagramIconAnimation",
                                                "_letterTextAlignedLeft",
                                                "DustAnimation"};

// Ids without folder or extension, which the sound test adds: "win_sound" stands for
// sound/win_sound.mp3. The numbers of the effects have gaps, and only those listed are required.
// The last entry is the soundtrack, which is checked in the same way as the short sounds.
const std::vector<std::string> kSounds = {"click3_sound",
                                          "change_letter_sound",
                                          "cancel_input_sound",
                                          "tecla_letra_sound",
                                          "open_keyboard_sound",
                                          "zoom_in_sound",
                                          "zoom_out_sound",
                                          "win_sound",
                                          "loose_sound",
                                          "intro_panel_sound",
                                          "see_clue_sound",
                                          "no_points_sound",
                                          "sonido_numbers_very_short_win",
                                          "sonido_numbers_short_win",
                                          "sonido_numbers_win",
                                          "effect_1",
                                          "effect_4",
                                          "effect_6",
                                          "effect_7",
                                          "effect_8",
                                          "Brellmoor_Voruzu_MainTheme_Kestrow_Loop"};

// Reports a problem and returns a null value instead of ending the test. The ASSERT macros cannot
// be used here, since they return without a value and this function has to return one. A caller
// therefore goes on after a failure, and its own checks may fail as well; the first message, with
// the path, is the one to read.
nlohmann::json readJson(const fs::path& path) {
    std::ifstream in(path);
    // Checked apart from parsing, because parsing a stream that did not open would be reported as
    // a syntax error and hide that the file is not there.
    if (!in) {
        ADD_FAILURE() << path << " is missing";
        // The empty braces make a JSON null, not an empty object. Asking a null value whether it
        // contains a key gives false and does not throw.
        return {};
    }
    try {
        // Throws on malformed JSON. Left uncaught, the exception would fail the test without
        // saying which file was at fault; the handler puts the path before the parser's own
        // message, which tells where it stopped.
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        ADD_FAILURE() << path << ": " << e.what();
        return {};
    }
}

// Each test that needs the sheet loads it anew, so no test depends on what another did or on the
// order in which they run. The cost is that the picture is decoded once for each of them.
engine::SpriteSheet loadSheet() {
    // The picture and the JSON file belong together: the frames are rectangles in this very PNG,
    // so replacing one without the other would cut the wrong pixels while every name was still
    // found. The name check alone would not show that, though the size checks below may.
    auto picture = std::make_shared<engine::BitmapData>(
        engine::BitmapData::loadPng((kAssets / "spritesheets/spritesheet1-1.png").string()));
    return engine::SpriteSheet(picture, readJson(kAssets / "spritesheets/spritesheet1-1.json"), "spritesheet1-1.json");
}

}  // namespace

TEST(AssetBundle, the_sheet_holds_every_named_frame) {
    auto sheet = loadSheet();
    // A missing frame does not stop the loop, so one run lists all the names that are absent. The
    // name is put in the message because the expression printed by the test is the same for each
    // of them.
    for (const auto& name : kFrames) EXPECT_TRUE(sheet.has(name)) << "no frame \"" << name << "\"";
    // Nine groups of five make 45 row frames, from "row_1-1" to "row_9-5". The loop above has
    // already looked for them by name; this one is about their size.
    for (int n = 1; n <= 9; ++n) {
        for (int k = 1; k <= 5; ++k) {
            auto r = sheet.frame("row_" + std::to_string(n) + "-" + std::to_string(k));
            // Stops the test here, because the next lines read through `r`. No name is needed in
            // the message: the first loop has already reported the missing frame.
            ASSERT_TRUE(r);
            // The same size is demanded of all 45, so a single row exported larger or smaller
            // fails, even though its name is right. If the rows are ever redrawn at another size,
            // these two numbers have to change with them.
            EXPECT_EQ(r->width, 206);
            EXPECT_EQ(r->height, 46);
        }
    }
    // A sample of two families that share one size: the letter tiles, with both endings and one
    // name outside ASCII, and the numbered frames, with the first and the last of them. The sizes
    // of the others in these families are not checked, so a single odd tile could pass.
    for (const char* key : {"letter_A_normal", "letter_Ñ_over", "1_1", "3_9"}) {
        auto r = sheet.frame(key);
        // The key goes into the message, since all four passes fail on the same source line. A
        // missing frame ends the test, so the keys after it are not tried.
        ASSERT_TRUE(r) << key;
        EXPECT_EQ(r->width, 11) << key;
        EXPECT_EQ(r->height, 17) << key;
    }
}

TEST(AssetBundle, the_clip_library_loads_and_holds_every_class) {
    // Declared before the library, which is given its address. Locals are destroyed in reverse
    // order, so the sheet is still there for as long as the library and the clips made from it
    // exist.
    auto sheet = loadSheet();
    engine::ClipLibrary library;
    // Nothing below makes sense without a loaded library, so an exception ends the test here
    // instead of causing a failure for each class.
    ASSERT_NO_THROW(library.load(readJson(kAssets / "animations/animations.json"), "animations.json", &sheet));
    // Reports every absent class in one run, as the frame test does for its names.
    for (const auto& name : kLibraryClips) EXPECT_TRUE(library.has(name)) << name;
    auto thunder = library.create("ThunderboltIcon");
    // StarsView makes the same cast. There a failed cast only leaves the icon without its
    // animation, which is easy to overlook; here it fails the test. The pointer does not own the
    // clip: `thunder` keeps it alive to the end of the test.
    auto* clip = dynamic_cast<engine::Clip*>(thunder.get());
    ASSERT_NE(clip, nullptr);
    // "charging" and "charged" are the labels StarsView plays for its two states. They are tried
    // one after the other, so a clip stuck on either label fails one of the two checks. Stopping,
    // not playing, keeps the clip on the frame whose label is read next.
    clip->gotoAndStop("charging");
    EXPECT_EQ(clip->currentLabel(), "charging");
    clip->gotoAndStop("charged");
    EXPECT_EQ(clip->currentLabel(), "charged");
    auto shakey = library.create("ShakeyAnimation");
    // The names of children are part of the exported animation just as class names are. If this
    // one were renamed, has() would still find the class and only this lookup would fail.
    ASSERT_NE(shakey->asContainer()->getChildByName("mc"), nullptr);
    auto letter = library.create("_letterTextAlignedLeft");
    // The same kind of check for the letter clip: its child must be found as "_txt", underscore
    // included.
    ASSERT_NE(letter->asContainer()->getChildByName("_txt"), nullptr);
}

// These are separate PNG files in the grids folder. They bear the same names as the row frames of
// the sheet, but finding the frames there says nothing about the files, so both are tested.
TEST(AssetBundle, every_level_has_its_five_row_pictures) {
    for (int n = 1; n <= 9; ++n) {
        for (int k = 1; k <= 5; ++k) {
            // For n = 3 and k = 2 this gives grids/row_3-2.png. The number before the dash runs to
            // 9 and the one after it to 5; swapping them would ask for files such as row_2-7.png,
            // outside the 45 expected.
            auto path = kAssets / "grids" / ("row_" + std::to_string(n) + "-" + std::to_string(k) + ".png");
            // Each file is really decoded, so one that exists but cannot be read as a PNG fails
            // too. The picture is dropped at once and its size is not compared. A failure does not
            // stop the loop, and the path in the message tells which file it was.
            EXPECT_NO_THROW(engine::BitmapData::loadPng(path.string())) << path;
        }
    }
}

TEST(AssetBundle, every_sound_and_the_soundtrack_exist) {
    for (const auto& id : kSounds) {
        auto path = kAssets / "sound" / (id + ".mp3");
        // The order of the two conditions matters: file_size throws when the file does not exist,
        // and the test for existence keeps it from being called then. The size limit turns away
        // empty files and tiny stubs: 0 or exactly 100 bytes fail, 101 pass. The sound itself is
        // not decoded, so a larger file with wrong content would still pass.
        EXPECT_TRUE(fs::exists(path) && fs::file_size(path) > 100) << path;
    }
}

TEST(AssetBundle, every_font_asset_has_its_atlas) {
    // These are the base names of the files, without the underscore seen in constants such as
    // STANDARD_0756. A font added to the game needs its name here to be covered.
    for (const char* asset :
         {"Uni05_63", "Uni05_53", "Standard0756", "Standard0765", "PixelLCD", "NewRussianLight", "NewRussianBold"}) {
        // Each font needs the PNG and the JSON of the same base name. They are checked apart, so
        // when one is absent the printed expression shows which of the two it is. Only their
        // presence is tested. The conversion to std::string is needed because two plain character
        // pointers cannot be joined with +.
        EXPECT_TRUE(fs::exists(kAssets / "fonts" / (std::string(asset) + ".png"))) << asset;
        EXPECT_TRUE(fs::exists(kAssets / "fonts" / (std::string(asset) + ".json"))) << asset;
    }
}

TEST(AssetBundle, the_default_game_configuration_is_shipped) {
    // If the file is missing or malformed, this is null and each of the three key checks fails
    // too, after the message from readJson.
    auto config = readJson(kAssets / "defaultGameConfig.json");
    // Only the presence of the key is tested here and on the next line; an empty value would pass.
    EXPECT_TRUE(config.contains("chartBoostAppId"));
    EXPECT_TRUE(config.contains("chartBoostAppSignature"));
    // Ends the test when the key is absent. On a non-const object the [] used below would
    // otherwise add a null entry and loop over nothing, leaving only a confusing mismatch of the
    // amounts.
    ASSERT_TRUE(config.contains("rewards"));
    std::set<int> amounts;
    // An entry without an amount counts as 0, so it is not skipped but spoils the comparison:
    // amounts 1 and 15 plus one such entry give {0, 1, 15}. An entry that is not an object makes
    // value() throw, which also fails the test.
    for (const auto& r : config["rewards"]) amounts.insert(r.value("amount", 0));
    // A set drops order and repetition, so rewards of 15, 1 and 1 pass as {1, 15}. Otherwise the
    // match is exact: both amounts must occur and no third one may, so a new reward amount in the
    // configuration has to be entered here as well.
    EXPECT_EQ(amounts, (std::set<int>{1, 15}));
}
