// Row packing of a name's words, counted in characters rather than bytes.
#include "src/com/components/hangletters/WordCalculator.hpp"

#include "engine/text/Utf8.hpp"

namespace brellmoor {

std::vector<std::string> WordCalculator::splitWords(const std::string& label) {
    // Starting with one word means an empty label gives one empty word, not an empty list.
    // Comparing bytes is enough, since no byte of a multi-byte UTF-8 character equals a blank.
    std::vector<std::string> words(1);
    for (char c : label) {
        if (c == ' ') words.emplace_back();
        else words.back().push_back(c);
    }
    return words;
}

std::vector<std::string> WordCalculator::slotCharacters(const std::string& label) {
    std::vector<std::string> slots;
    for (char32_t code : engine::Utf8::decode(label)) {
        if (code == U' ') continue;
        std::string character;
        engine::Utf8::append(character, code);
        slots.push_back(std::move(character));
    }
    return slots;
}

int WordCalculator::length(const std::string& text) { return static_cast<int>(engine::Utf8::decode(text).size()); }

// With a limit of 9, words of 4, 3 and 5 letters give rows of 2 and 1 words, 8 and 5 slots wide:
// the third word would need 8 + 1 + 5 = 14.
WordCalculation WordCalculator::getCalculation(const std::string& label, int limit) {
    WordCalculation result;
    result.wordsArray = splitWords(label);
    if (result.wordsArray.size() == 1) {
        result.wordsPerRowArray = {1};
        result.spacesPerRowArray = {length(label)};
        return result;
    }
    int rowWords = 0;
    int rowWidth = 0;
    auto closeRow = [&] {
        result.wordsPerRowArray.push_back(rowWords);
        result.spacesPerRowArray.push_back(rowWidth);
        rowWords = 0;
        rowWidth = 0;
    };
    for (const auto& word : result.wordsArray) {
        int letters = length(word);
        // The 1 is the gap before the word; a row's first word has none and is taken whatever its
        // length.
        if (rowWords > 0 && rowWidth + 1 + letters > limit) closeRow();
        rowWidth += (rowWords > 0 ? 1 : 0) + letters;
        ++rowWords;
        if (rowWords == 1 && letters > limit) closeRow();
    }
    // An overlong last word has already closed its row, and the test avoids adding an empty one.
    if (rowWords > 0) closeRow();
    return result;
}

}  // namespace brellmoor
