// Spends one clue of the player's stock on a character, through the player.
#pragma once

#include <string>

#include "src/com/models/win/ConsumeClueModel.hpp"

namespace brellmoor {

class ConsumeClueCommand {
public:
    // The stock less one and the character's count of clues taken plus one, stored together.
    ConsumeClueModel execute(const std::string& characterId);
};

}  // namespace brellmoor
