// The levels file and the twelve character files: complete, consistent and every name winnable.
#include <gtest/gtest.h>

#include <set>

#include "tests/content/ContentFiles.hpp"

using namespace content_tests;

namespace {

// Reads the embedded levels file and the character files and holds them against each other, so
// that a broken character fails here with its language and id. levelChars flattens the levels into
// one list, and the tests that compare files look up each id from it in the map characterFile
// returns. Whether a name can be won is tested by acting out the typing: keysFor gives the
// keyboard, typeLabel presses it, and the result must equal answerKey. The helpers keep no state
// between calls, so the tests can run in any order.
struct LevelChar {
    std::string id;
    std::string label;
    int level = 0;
    int word = 0;
    std::string clue3Text;
};

// Text that is empty or only white space comes back as "", so the tests can use empty() to catch a
// clue that holds nothing but blanks or line breaks.
std::string trimmed(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Characters come out in file order, with level counted from 1. A missing attribute or clue3 does
// not stop the walk: pugixml's null handles read as "".
std::vector<LevelChar> levelChars() {
    std::vector<LevelChar> out;
    const auto& doc = embeddedXml("assets/levels.xml");
    int n = 0;
    for (auto level : doc.child("data").children("level")) {
        ++n;
        for (auto ch : level.children("char")) {
            LevelChar c;
            c.id = ch.attribute("id").value();
            c.label = ch.attribute("label").value();
            c.level = n;
            auto clue3 = ch.find_child_by_attribute("text", "id", "clue3");
            // Stays 0 when clue3 or its word attribute is absent. The last test in this file takes
            // 0 to mean that no word is picked, and counts real words from 1.
            c.word = clue3.attribute("word").as_int(0);
            c.clue3Text = trimmed(clue3.text().get());
            out.push_back(c);
        }
    }
    return out;
}

// The keys a names language is typed with, as the keyboard sends them.
std::u32string keysFor(const std::string& lang) {
    // The mixed case does no harm, because typeLabel lowers both sides before comparing. The row
    // has no ъ or ё key.
    if (lang == "ru") return U"0123456789йцукЕнгшщзхфывАпРОлджэячсмитьбю";
    std::u32string keys = U"0123456789QWERTYUIOPASDFGHJKLZXCVBNM";
    if (lang == "es" || lang == "es_spain") keys += U"Ñ";
    if (lang == "pt") keys += U"Ç";
    return keys;
}

// What typing `label` on `keys` produces, or an error naming the first letter without a key.
std::string typeLabel(const std::u32string& label, const std::u32string& keys, std::u32string& typed) {
    for (char32_t c : label) {
        if (c == U' ') continue;
        // Special characters go straight into the typed text without needing a key. answerKey
        // keeps them too, so both sides stay equal.
        if (isSpecial(c)) {
            typed.push_back(c);
            continue;
        }
        // â (0xE2) and ã (0xE3) are typed with the plain A key. Only the lower-case code points
        // are folded, and answerKey must fold the same two or the judging test fails.
        char32_t wanted = (c == 0xE2 || c == 0xE3) ? U'a' : c;
        bool found = false;
        for (char32_t k : keys) {
            if (lowerOf(k) == lowerOf(wanted)) {
                // The key's own character is stored, not the label's: an "s" in a label is typed
                // as "S". Callers therefore have to lower the result before comparing it.
                typed.push_back(k);
                found = true;
                break;
            }
        }
        if (!found) return "no key for '" + toUtf8(std::u32string(1, c)) + "'";
    }
    return "";
}

// What the typed text has to equal once lowered: the label without blanks, with â and ã as plain
// a. "robin hood" gives "robinhood".
std::u32string answerKey(const std::u32string& label) {
    std::u32string key;
    for (char32_t c : label) {
        if (c == U' ') continue;
        key.push_back((c == 0xE2 || c == 0xE3) ? U'a' : c);
    }
    return lower(key);
}

}  // namespace

TEST(LevelsFile, has_nine_levels_of_twenty_five_unique_characters) {
    const auto& doc = embeddedXml("assets/levels.xml");
    int n = 0;
    std::set<std::string> ids;
    for (auto level : doc.child("data").children("level")) {
        ++n;
        EXPECT_EQ(std::string(level.attribute("id").value()), "LEVEL" + std::to_string(n));
        int count = 0;
        for (auto ch : level.children("char")) {
            ++count;
            std::string id = ch.attribute("id").value();
            EXPECT_FALSE(id.empty());
            // An empty id would pass this line, since there is no bad character to find, so
            // emptiness is checked separately above.
            EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << id;
            // The set spans all levels, so an id repeated in a different level is caught as well
            // as one repeated within its own.
            EXPECT_TRUE(ids.insert(id).second) << id << " appears twice";
            EXPECT_STREQ(ch.attribute("state").value(), "active") << id;
            EXPECT_FALSE(ch.attribute("v")) << id;
            auto clue1 = ch.find_child_by_attribute("text", "id", "clue1");
            auto clue2 = ch.find_child_by_attribute("text", "id", "clue2");
            auto clue3 = ch.find_child_by_attribute("text", "id", "clue3");
            EXPECT_FALSE(trimmed(clue1.text().get()).empty()) << id;
            EXPECT_FALSE(trimmed(clue2.text().get()).empty()) << id;
            std::string side = clue2.attribute("bocadillo_side").value();
            EXPECT_TRUE(side == "left" || side == "right") << id;
            // Only the element has to exist. Its text may be empty, as a fixed hint is optional.
            EXPECT_TRUE(clue3) << id << " has no clue3";
        }
        EXPECT_EQ(count, 25) << "LEVEL" << n;
    }
    EXPECT_EQ(n, 9);
    EXPECT_EQ(ids.size(), 225u);
}

TEST(CharacterFiles, every_file_holds_every_character_with_its_clues) {
    auto chars = levelChars();
    for (const auto& lang : kTextLanguages) {
        auto file = characterFile(lang);
        // The size check catches surplus characters, which the loop below cannot see because it
        // only looks up ids from the levels file.
        EXPECT_EQ(file.size(), 225u) << lang;
        for (const auto& c : chars) {
            auto it = file.find(c.id);
            if (it == file.end()) {
                ADD_FAILURE() << "tarnwick_" << lang << ".xml lacks " << c.id;
                continue;
            }
            EXPECT_FALSE(trimmed(it->second.label).empty()) << lang << " " << c.id;
            EXPECT_FALSE(trimmed(it->second.clue1).empty()) << lang << " " << c.id;
            EXPECT_FALSE(trimmed(it->second.clue2).empty()) << lang << " " << c.id;
        }
    }
}

TEST(CharacterFiles, english_labels_match_the_levels_file_and_others_copy_them) {
    auto en = characterFile("en");
    // operator[] adds an empty entry for a missing id, so a missing character shows up as a label
    // mismatch and not as a crash.
    for (const auto& c : levelChars()) EXPECT_EQ(en[c.id].label, c.label) << c.id;
    for (const std::string lang : {"de", "fr", "it", "nl", "pl", "sv", "tr"}) {
        auto file = characterFile(lang);
        for (const auto& c : levelChars()) EXPECT_EQ(file[c.id].label, c.label) << lang << " " << c.id;
    }
}

TEST(CharacterFiles, clues_are_written_in_each_language_not_left_in_english) {
    auto en = characterFile("en");
    for (const auto& lang : kTextLanguages) {
        if (lang == "en") continue;
        auto file = characterFile(lang);
        int same = 0;
        for (auto& [id, entry] : file) {
            // Clues are compared after trimming, so a copied clue with different outer white space
            // still counts as left in English. Two blank clues count as the same too.
            if (trimmed(entry.clue1) == trimmed(en[id].clue1)) ++same;
            if (trimmed(entry.clue2) == trimmed(en[id].clue2)) ++same;
        }
        EXPECT_EQ(same, 0) << lang << " has clues identical to the English ones";
    }
}

TEST(CharacterFiles, first_clue_never_gives_the_name_away) {
    for (const auto& lang : kNamesFiles) {
        for (auto& [id, entry] : characterFile(lang)) {
            auto clue = lower(toCodePoints(entry.clue1));
            auto name = lower(toCodePoints(entry.label));
            // Looks for the whole name as a run of letters, in any case. A short name inside a
            // longer word fails too, as "ra" would in "brave", while one word of a longer name is
            // let through.
            EXPECT_EQ(clue.find(name), std::u32string::npos) << lang << " " << id << ": " << entry.clue1;
        }
    }
}

TEST(CharacterFiles, names_fit_the_letter_slots) {
    for (const auto& lang : kNamesFiles) {
        for (auto& [id, entry] : characterFile(lang)) {
            auto label = toCodePoints(entry.label);
            SCOPED_TRACE(lang + " " + id + " \"" + entry.label + "\"");
            // Has to stop the test, because front() and back() below are undefined on an empty
            // string.
            ASSERT_FALSE(label.empty());
            EXPECT_NE(label.front(), U' ');
            EXPECT_NE(label.back(), U' ');
            EXPECT_EQ(entry.label.find("  "), std::string::npos);
            int nonBlank = 0;
            bool hasLetter = false;
            for (char32_t c : label) {
                // Catches tabs, line breaks and other control characters, which lie below the
                // blank. The non-breaking space lies above it and needs the check that follows.
                EXPECT_TRUE(c == U' ' || c > U' ') << "white space other than a blank";
                EXPECT_NE(c, 0xA0u) << "non-breaking space";
                if (c != U' ') ++nonBlank;
                if (c != U' ' && !isSpecial(c)) hasLetter = true;
            }
            // Blanks take no part in this limit, but special characters do: "robin hood" counts as
            // 9.
            EXPECT_LE(nonBlank, 44);
            EXPECT_TRUE(hasLetter);
            for (const auto& w : wordsOf(label)) EXPECT_LE(w.size(), 22u);
            EXPECT_LE(wordsOf(label).size(), 8u);
        }
    }
}

TEST(CharacterFiles, every_name_can_be_typed_and_judged_right) {
    for (const auto& lang : kNamesFiles) {
        auto keys = keysFor(lang);
        for (auto& [id, entry] : characterFile(lang)) {
            auto label = toCodePoints(entry.label);
            SCOPED_TRACE(lang + " " + id + " \"" + entry.label + "\"");
            if (lang == "ru") {
                for (char32_t c : label) EXPECT_EQ(c, upperOf(c)) << "Russian labels are upper case";
            } else {
                // Lower case matters beyond looks: an upper-case Â (0xC2) would miss the folding
                // in typeLabel and answerKey.
                for (char32_t c : label) EXPECT_EQ(c, lowerOf(c)) << "Latin labels are lower case";
            }
            std::u32string typed;
            std::string error = typeLabel(label, keys, typed);
            EXPECT_EQ(error, "");
            // After an error typed holds only the letters before the missing key, so comparing it
            // would just add a second, misleading failure.
            if (error.empty()) {
                EXPECT_EQ(lower(typed), answerKey(label));
            }
        }
    }
}

TEST(CharacterFiles, pattern_word_and_fixed_hints_agree_in_every_language) {
    std::map<std::string, std::map<std::string, CharacterEntry>> files;
    for (const auto& lang : kTextLanguages) files[lang] = characterFile(lang);
    for (const auto& c : levelChars()) {
        SCOPED_TRACE(c.id);
        int hinted = 0;
        for (const auto& lang : kTextLanguages) {
            if (!trimmed(files[lang][c.id].clue3).empty()) ++hinted;
        }
        EXPECT_TRUE(hinted == 0 || hinted == 12) << "a fixed hint must be in all 12 files, found in " << hinted;
        if (hinted == 12) {
            // A fixed hint and a pattern word exclude each other: a character with hints in all 12
            // files must leave word at 0.
            EXPECT_EQ(c.word, 0);
            continue;
        }
        EXPECT_GE(c.word, 1) << "no hint and no word: the pattern would show no letter";
        for (const auto& lang : kNamesFiles) {
            auto words = wordsOf(toCodePoints(files[lang][c.id].label));
            // Every names file must have the chosen word, since one number serves all languages. A
            // negative number turns into a huge one in the cast and fails here as well.
            ASSERT_LE(static_cast<std::size_t>(c.word), words.size()) << lang;
            // EXPECT_GE above does not stop the test, so word can still be 0 here, and 0 - 1 would
            // index far outside the list.
            if (c.word >= 1) {
                const auto& w = words[static_cast<std::size_t>(c.word) - 1];
                bool hasLetter = false;
                // One ordinary letter is enough; a word made only of special characters fails.
                for (char32_t ch : w) hasLetter |= !isSpecial(ch);
                EXPECT_TRUE(hasLetter) << lang << " word " << c.word;
            }
        }
    }
}
