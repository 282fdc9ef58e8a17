// Packs the words of a name into rows of letter slots, and splits a name into its slot characters.
#pragma once

#include <string>
#include <vector>

namespace brellmoor {

struct WordCalculation {
    std::vector<std::string> wordsArray;  // the name split at every blank
    std::vector<int> wordsPerRowArray;    // words of each row, top to bottom
    std::vector<int> spacesPerRowArray;   // each row's width in slots: letters plus gaps
};

class WordCalculator {
public:
    // Rows of at most `limit` slots, filled greedily in word order; a one-word name, and a word
    // longer than the limit, take a row of their own however wide.
    static WordCalculation getCalculation(const std::string& label, int limit);

    // The name split at every blank (two blanks in a row give an empty word).
    static std::vector<std::string> splitWords(const std::string& label);
    // One entry per character that is not a blank, in order: what slot i holds.
    static std::vector<std::string> slotCharacters(const std::string& label);
    // The number of characters (not bytes) of a text.
    static int length(const std::string& text);
};

}  // namespace brellmoor
