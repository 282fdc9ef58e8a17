// The special characters of a name.
#include "src/com/components/configuration/Config.hpp"

#include <array>

namespace brellmoor {

namespace {
// Answers which characters of a name are special, from one list that both functions read.
const std::array<const char*, 9> kSpecialCharacters = {".", "&", "-", "'", ":", "!", ",", "/", "*"};
}  // namespace

std::map<std::string, bool> Config::getspecialCharacters() {
    std::map<std::string, bool> set;
    for (const char* c : kSpecialCharacters) set[c] = true;
    return set;
}

bool Config::isSpecialLetter(const std::string& letter) {
    // Counts bytes, so a letter that takes several in UTF-8, such as "ñ", is refused here.
    if (letter.size() != 1) return false;
    for (const char* c : kSpecialCharacters)
        if (letter == c) return true;
    return false;
}

}  // namespace brellmoor
