// The typing cursor: counting, wrapping, skipping blocked slots, and the start slot.
#include <gtest/gtest.h>

#include <set>

#include "src/com/models/HangmanPlayModel.hpp"

using brellmoor::HangmanPlayModel;

// Slots are characters, not bytes, so the Cyrillic name counts 7 although UTF-8 needs two bytes a
// letter. Punctuation takes a slot, as the dot in the 9 of St. George does; blanks take none.
TEST(HangmanPlayModel, begin_play_counts_the_characters_without_whitespace) {
    HangmanPlayModel cursor;
    struct Case {
        const char* label;
        int slots;
    };
    for (const Case& c : {Case{"Zeus", 4}, Case{"Robin Hood", 9}, Case{"Баба Яга", 7}, Case{"Ñandú", 5},
                          Case{"A  B", 2}, Case{"St. George", 9}}) {
        // Moved away from 0 so that the check below proves beginPlay puts the cursor back.
        cursor.setCurrentPosition(3);
        cursor.beginPlay(c.label);
        EXPECT_EQ(cursor.getMaxLetters(), c.slots) << c.label;
        EXPECT_EQ(cursor.getCurrentPosition(), 0) << c.label;
    }
}

// Both getters move the cursor and return the new place. Hydra has slots 0 to 4, so a step on from
// 4 gives 0 and a step back from 0 gives 4.
TEST(HangmanPlayModel, steps_wrap_at_both_ends) {
    HangmanPlayModel cursor;
    cursor.beginPlay("Hydra");
    cursor.setCurrentPosition(4);
    EXPECT_EQ(cursor.getNextPosition(), 0);
    EXPECT_EQ(cursor.getCurrentPosition(), 0);
    EXPECT_EQ(cursor.getPrevPosition(), 4);
    EXPECT_EQ(cursor.getPrevPosition(), 3);
    EXPECT_EQ(cursor.getNextPosition(), 4);
}

TEST(HangmanPlayModel, skipping_passes_over_blocked_slots_both_ways) {
    HangmanPlayModel cursor;
    cursor.beginPlay("a-b");
    // The caller decides what is blocked: true means the slot is passed over.
    auto blocked = [](int i) { return i == 1; };
    EXPECT_EQ(cursor.skipForward(blocked), 2);
    EXPECT_EQ(cursor.skipForward(blocked), 0);
    EXPECT_EQ(cursor.skipBackward(blocked), 2);
    EXPECT_EQ(cursor.skipBackward(blocked), 0);

    cursor.beginPlay("x'.yz");
    // Slots 1 and 2 are neighbours, so one call has to pass over both: from 0 straight to 3.
    auto twoBlocked = [](int i) { return i == 1 || i == 2; };
    EXPECT_EQ(cursor.skipForward(twoBlocked), 3);
    EXPECT_EQ(cursor.skipForward(twoBlocked), 4);
    EXPECT_EQ(cursor.skipForward(twoBlocked), 0);
    EXPECT_EQ(cursor.skipBackward(twoBlocked), 4);
}

TEST(HangmanPlayModel, a_single_open_slot_keeps_the_cursor) {
    HangmanPlayModel cursor;
    cursor.beginPlay("-a.");
    cursor.setCurrentPosition(1);
    // With only slot 1 open, the search goes all the way round and comes back to where it began.
    auto blocked = [](int i) { return i != 1; };
    EXPECT_EQ(cursor.skipForward(blocked), 1);
    EXPECT_EQ(cursor.skipBackward(blocked), 1);
}

TEST(HangmanPlayModel, a_name_of_special_characters_only_ends_the_search_after_one_turn) {
    HangmanPlayModel cursor;
    cursor.beginPlay("*.*!");
    cursor.setCurrentPosition(2);
    // Gathers the distinct slots asked about in both directions, while calls counts every
    // question, so a search that never stopped would be noticed.
    std::set<int> asked;
    int calls = 0;
    auto allBlocked = [&](int i) {
        asked.insert(i);
        ++calls;
        return true;
    };
    EXPECT_EQ(cursor.skipForward(allBlocked), 2);
    EXPECT_LE(calls, 4);
    EXPECT_EQ(cursor.skipBackward(allBlocked), 2);
    // From slot 2 the others are 0, 1 and 3; the starting slot itself is not asked about.
    EXPECT_EQ(asked.size(), 3u) << "every other slot looked at, then back where it started";
}

// The result is a slot, so blanks are not counted: in the third case the two dots are 0 and 1 and
// the A is 2. With nothing to type the answer is 0.
TEST(HangmanPlayModel, the_start_slot_is_the_first_that_is_not_special) {
    struct Case {
        const char* label;
        int first;
    };
    for (const Case& c :
         {Case{"Zeus", 0}, Case{"'Ali", 1}, Case{". .A", 2}, Case{"*.*", 0}, Case{"", 0}, Case{"-Яга", 1}})
        EXPECT_EQ(HangmanPlayModel::firstTypedPosition(c.label), c.first) << c.label;
}

// With no slots there is nothing to wrap around, so the cursor stays at 0 whatever the predicate
// answers.
TEST(HangmanPlayModel, an_empty_name_never_moves_the_cursor) {
    HangmanPlayModel cursor;
    cursor.beginPlay("");
    EXPECT_EQ(cursor.skipForward([](int) { return true; }), 0);
    EXPECT_EQ(cursor.skipBackward([](int) { return false; }), 0);
}
