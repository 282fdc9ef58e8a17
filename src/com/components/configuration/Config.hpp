// The special characters of a name: shown in their slot from the start, never typed.
#pragma once

#include <map>
#include <string>

namespace brellmoor {

class Config {
public:
    // A new set of the nine special characters, each mapped to true.
    static std::map<std::string, bool> getspecialCharacters();
    // True when the whole text is one special character; "" and longer texts never are.
    static bool isSpecialLetter(const std::string& letter);
};

}  // namespace brellmoor
