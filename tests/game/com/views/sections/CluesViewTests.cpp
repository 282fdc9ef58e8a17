// The clue panel's name pattern: the special characters as they are, one word's first letter
// shown, every other letter an underscore, a blank after every word.
#include "src/com/views/sections/CluesView.hpp"

#include <gtest/gtest.h>

#include "src/com/components/hangletters/WordCalculator.hpp"

namespace {

using brellmoor::CluesView;
using brellmoor::WordCalculator;

TEST(CluesViewPattern, shows_the_first_letter_of_the_chosen_word_only) {
    struct Case {
        const char* label;
        int word;
        const char* pattern;
    };
    const Case cases[] = {
        {"ab-cd ef", 1, "A_-__ __ "},
        {"ab-cd ef", 2, "__-__ E_ "},
        {"ab-cd ef", 0, "__-__ __ "},
        {"ab-cd ef", 3, "__-__ __ "},
        {"Dr. Odd", 1, "D_. ___ "},
        {"'tis", 1, "'T__ "},
        {"&!", 1, "&! "},
        {"ñandú", 1, "Ñ____ "},
        {"баба яга", 2, "____ Я__ "},
        {"a:b/c*d,e", 1, "A:_/_*_,_ "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CluesView::cluePattern(WordCalculator::splitWords(c.label), c.word), c.pattern);
    }
}

}  // namespace
