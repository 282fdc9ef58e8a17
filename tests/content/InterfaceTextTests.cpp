// The eleven interface-text files: every id once, nothing empty, joins that read right.
#include <gtest/gtest.h>

#include <map>

#include "tests/content/ContentFiles.hpp"

using namespace content_tests;

namespace {
// clang-format off
const std::vector<std::string> kUiIds = {
    "gameplay_wrong", "gameplay_loading", "gameplay_level", "gameplay_unlocked_plural", "win_congratulations",
    "win_you_guessed_number", "win_with", "win_points", "win_new_badge_aquired", "hint_thunderbolt",
    "hint_facebook", "hint_twitter", "hint_instagram", "hint_clues", "score_points", "score_badge_0",
    "score_badge_1", "score_badge_2", "score_badge_3", "score_badge_4", "score_badge_5", "score_badge_6",
    "score_badge_7", "score_badge_8", "score_badge_9", "score_badge_10", "score_badge_11", "th_trouble",
    "th_free_pass_ready", "th_use_thunderbolt", "th_now", "th_charging_time", "th_watch_ad_and",
    "th_recharge_now", "th_wait_until_is", "th_recharged", "clues_clues_", "clues_clues_for_free", "clues_hey",
    "clues_youre_out_of_clues", "clues_use_one_of_the_options", "clues_ok", "clues_clues", "menu_settings",
    "language", "characters_name_in", "fb_warning", "fb_need_login", "fb_login", "fb_login_done",
    "fb_share_grid", "fb_share_grid_2", "fb_share_hero_part_1", "fb_share_hero_part_2", "fb_share_hero_part_3",
    "fb_ask_hero_part_1", "fb_ask_hero_part_2", "fb_ask_hero_part_3", "fb_share_score", "fb_share_score_2",
    "twitter_grid_text", "twitter_win_text", "twitter_ask_text", "twitter_score_text", "twitter_fail",
    "instagram_fail", "lb_inapp_error"};
// clang-format on

std::map<std::string, std::string> uiFile(const std::string& lang) {
    std::map<std::string, std::string> out;
    const auto& doc = embeddedXml("assets/text/ui/ui_" + lang + ".xml");
    for (auto t : doc.child("ui").children("text")) {
        std::string id = t.attribute("id").value();
        // The map would hide a repeated id by keeping its last text, so the repeat has to be
        // caught before the assignment.
        if (out.count(id)) ADD_FAILURE() << "ui_" << lang << ".xml holds " << id << " twice";
        out[id] = t.attribute("label").value();
    }
    return out;
}
}  // namespace

// Pins the length of the list itself, so an id dropped by accident from both the list and the
// files is still noticed.
TEST(InterfaceTexts, the_id_list_has_sixty_seven_ids) { EXPECT_EQ(kUiIds.size(), 67u); }

TEST(InterfaceTexts, every_file_holds_every_id_once_and_no_other) {
    for (const auto& lang : kUiLanguages) {
        auto file = uiFile(lang);
        // Equal sizes, together with every listed id being found below, leave no room for an id
        // that is not on the list.
        EXPECT_EQ(file.size(), kUiIds.size()) << lang;
        for (const auto& id : kUiIds) {
            auto it = file.find(id);
            if (it == file.end()) {
                ADD_FAILURE() << "ui_" << lang << ".xml lacks " << id;
                continue;
            }
            // A text made of blanks alone counts as empty too, since no other character is found
            // in it.
            EXPECT_NE(it->second.find_first_not_of(' '), std::string::npos) << lang << " " << id << " is empty";
            EXPECT_EQ(it->second.find('\n'), std::string::npos) << lang << " " << id << " holds a line break";
        }
    }
}

TEST(InterfaceTexts, join_fragments_have_the_blanks_their_places_need) {
    for (const auto& lang : kUiLanguages) {
        auto file = uiFile(lang);
        SCOPED_TRACE(lang);
        // front() and back() need at least one character, so an empty text gives '\0' instead.
        // That value differs from a blank and so fails the check that asks for one.
        auto first = [&](const char* id) { return file[id].empty() ? '\0' : file[id].front(); };
        auto last = [&](const char* id) { return file[id].empty() ? '\0' : file[id].back(); };
        EXPECT_EQ(first("fb_share_hero_part_2"), ' ');
        // With the check above this means exactly one leading blank: " x" passes, while "x" and
        // two blanks followed by "x" fail.
        EXPECT_NE(file["fb_share_hero_part_2"].substr(0, 2), "  ");
        EXPECT_NE(last("fb_share_hero_part_1"), ' ');
        EXPECT_NE(last("fb_ask_hero_part_1"), ' ');
        EXPECT_NE(first("fb_ask_hero_part_2"), ' ');
        EXPECT_NE(last("fb_share_score"), ' ');
    }
}

TEST(InterfaceTexts, other_languages_are_translated) {
    auto en = uiFile("en");
    for (const auto& lang : kUiLanguages) {
        // Compared with itself, English would count every longer text as a repeat.
        if (lang == "en") continue;
        auto file = uiFile(lang);
        int same = 0;
        std::string which;
        for (const auto& id : kUiIds) {
            // Short words that are the same in many languages are fine.
            if (file[id] == en[id] && file[id].size() > 8) {
                ++same;
                which += " " + id;
            }
        }
        // Equal texts count from nine bytes up, as size() measures UTF-8 bytes and not letters.
        // Three such texts are accepted per language; a fourth fails, and the message lists the
        // ids of them all.
        EXPECT_LE(same, 3) << lang << " repeats the English text of:" << which;
    }
}
