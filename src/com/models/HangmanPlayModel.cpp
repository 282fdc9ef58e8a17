// The typing cursor over the letter slots.
#include "src/com/models/HangmanPlayModel.hpp"

#include "engine/text/Utf8.hpp"
#include "src/com/components/configuration/Config.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"

namespace brellmoor {

namespace {
// 0xA0 is the no-break space. Other Unicode spaces are not listed and would count as letters.
bool isWhitespace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' || c == 0xA0;
}
}  // namespace

void HangmanPlayModel::beginPlay(const std::string& label) {
    counter = 0;
    max_letters = 0;
    // Decoding first makes this count characters, not bytes: "José Luis" gives 8 slots.
    for (char32_t c : engine::Utf8::decode(label))
        if (!isWhitespace(c)) ++max_letters;
}

int HangmanPlayModel::getNextPosition() {
    counter = counter + 1 >= max_letters ? 0 : counter + 1;
    return counter;
}

// With 5 slots, position 0 goes back to 4.
int HangmanPlayModel::getPrevPosition() {
    counter = counter - 1 < 0 ? max_letters - 1 : counter - 1;
    return counter;
}

int HangmanPlayModel::skip(const std::function<int()>& step, const std::function<bool(int)>& isBlocked) {
    // With no slots the cursor stays put; a step back would otherwise store -1.
    if (max_letters <= 0) return counter;
    // This first step is why the loop counts from 1. With 4 slots, starting at 1 with 2 and 3
    // blocked, the cursor goes 2, 3, 0; with all blocked it goes 2, 3, 0, 1.
    step();
    // At most one full turn: a name of only special characters ends where it began.
    for (int steps = 1; steps < max_letters && isBlocked(counter); ++steps) step();
    return counter;
}

int HangmanPlayModel::skipForward(const std::function<bool(int)>& isBlocked) {
    return skip([this] { return getNextPosition(); }, isBlocked);
}

int HangmanPlayModel::skipBackward(const std::function<bool(int)>& isBlocked) {
    return skip([this] { return getPrevPosition(); }, isBlocked);
}

int HangmanPlayModel::firstTypedPosition(const std::string& label) {
    // The index returned counts these slots, not the bytes of the label.
    auto slots = WordCalculator::slotCharacters(label);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!Config::isSpecialLetter(slots[i])) return static_cast<int>(i);
    return 0;
}

}  // namespace brellmoor
