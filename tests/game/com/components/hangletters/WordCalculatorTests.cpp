// Row packing of names into letter-slot rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/com/components/hangletters/WordCalculator.hpp"

using brellmoor::WordCalculator;

namespace {
// Builds a word of a given length, so the cases below show row arithmetic instead of spelled-out
// text.
std::string letters(int n, char c = 'a') { return std::string(static_cast<std::size_t>(n), c); }
}  // namespace

TEST(WordCalculator, packs_words_greedily_into_rows_of_the_limit) {
    // The expected spaces are the pitches a row takes: its letters plus one for each blank between
    // two words of the same row.
    struct Case {
        std::string label;
        int limit;
        std::vector<int> wordsPerRow;
        std::vector<int> spacesPerRow;
    };
    // The limit is inclusive: 12 + 1 + 11 = 24 fits in 24 but not in 23. A word longer than the
    // limit is not split and gets a row of its own, and an empty label still gives one row with
    // one empty word. Lengths count characters, so "Баба Яга" is 8.
    const std::vector<Case> cases = {
        {letters(30), 24, {1}, {30}},
        {letters(10) + " " + letters(8) + " " + letters(6), 24, {2, 1}, {19, 6}},
        {letters(12) + " " + letters(11), 24, {2}, {24}},
        {letters(12) + " " + letters(11), 23, {1, 1}, {12, 11}},
        {"ab " + letters(30) + " cd", 24, {1, 1, 1}, {2, 30, 2}},
        {letters(30) + " ab cd", 24, {1, 2}, {30, 5}},
        {"Robin Hood", 28, {2}, {10}},
        {"Robin Hood", 9, {1, 1}, {5, 4}},
        {"A  B", 28, {3}, {4}},
        {"ab.", 28, {1}, {3}},
        {"Баба Яга", 28, {2}, {8}},
        {"Баба Яга", 7, {1, 1}, {4, 3}},
        {"", 24, {1}, {0}},
    };
    for (const auto& c : cases) {
        auto rows = WordCalculator::getCalculation(c.label, c.limit);
        EXPECT_EQ(rows.wordsPerRowArray, c.wordsPerRow) << c.label << " / " << c.limit;
        EXPECT_EQ(rows.spacesPerRowArray, c.spacesPerRow) << c.label << " / " << c.limit;
    }
}

TEST(WordCalculator, words_are_split_at_every_blank) {
    auto rows = WordCalculator::getCalculation("Jack  the Giant", 24);
    // Two blanks in a row leave an empty word between them. It has no letters but keeps its blank,
    // so the row is 4 + 1 + 0 + 1 + 3 + 1 + 5 = 15 wide.
    EXPECT_EQ(rows.wordsArray, (std::vector<std::string>{"Jack", "", "the", "Giant"}));
    EXPECT_EQ(rows.spacesPerRowArray, (std::vector<int>{4 + 1 + 1 + 3 + 1 + 5}));
}

TEST(WordCalculator, slot_characters_drop_the_blanks_and_count_characters_not_bytes) {
    EXPECT_EQ(WordCalculator::slotCharacters("Ñu Ça"), (std::vector<std::string>{"Ñ", "u", "Ç", "a"}));
    EXPECT_EQ(WordCalculator::slotCharacters("Яга"), (std::vector<std::string>{"Я", "г", "а"}));
    // In UTF-8 these four letters take eight bytes, so a byte count would double the width of the
    // row.
    EXPECT_EQ(WordCalculator::length("Баба"), 4);
    EXPECT_EQ(WordCalculator::length(""), 0);
}
