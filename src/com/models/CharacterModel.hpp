// One stored character row, as the database reads and writes it.
#pragma once

#include <limits>
#include <string>

namespace brellmoor {

struct CharacterModel {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    std::string id;     // the row's number, as text
    std::string name;   // the character's key
    std::string label;  // display name in the names language after a read
    std::string level;  // "LEVEL1" .. "LEVEL9"
    std::string state;  // "active" or "completed"
    std::string clue1;
    std::string clue2;
    double clue3_word = unset;
    std::string clue3_text;
    double tries = unset;  // Constants::THUNDERBOLT_TRIES marks a thunderbolt win
    double time = unset;   // ms
    double spent_clues = unset;
    bool clue_letter = false;
    double points = unset;
    double version = unset;
};

}  // namespace brellmoor
