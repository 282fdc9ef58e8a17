// The special characters: the set of nine, and which texts count as one.
#include <gtest/gtest.h>

#include "src/com/components/configuration/Config.hpp"

using brellmoor::Config;

// Checks the table of special characters and the test that decides whether a text is one of them.
// The table is returned by value, so a caller may change its copy without touching the next one.
TEST(Config, the_set_holds_the_nine_special_characters_each_true) {
    auto set = Config::getspecialCharacters();
    EXPECT_EQ(set.size(), 9u);
    for (const char* c : {".", "&", "-", "'", ":", "!", ",", "/", "*"}) {
        ASSERT_TRUE(set.count(c)) << c;
        EXPECT_TRUE(set[c]);
    }
    set.erase(".");
    EXPECT_EQ(Config::getspecialCharacters().size(), 9u) << "each call gives a new set";
}

TEST(Config, only_a_whole_text_of_one_special_character_is_special) {
    struct Case {
        const char* text;
        bool special;
    };
    // The whole text has to match one entry, so "-a" and ".." fail although they begin with a
    // special character.
    for (const Case& c :
         {Case{"'", true}, Case{"*", true}, Case{"/", true}, Case{"?", false}, Case{"", false}, Case{"..", false},
          Case{"A", false}, Case{"7", false}, Case{" ", false}, Case{"Ñ", false}, Case{"-a", false}})
        EXPECT_EQ(Config::isSpecialLetter(c.text), c.special) << '"' << c.text << '"';
}
