// Books a right answer (typed, or by the thunderbolt): the character solved, the player's
// trophy, points, power and level, the win panels, and the win announced half a second later.
#pragma once

#include <string>

namespace brellmoor {

class WinCharacterCommand {
public:
    WinCharacterCommand(const std::string& id_personaje, double timeLapsed, int tries, bool isRedeem,
                        int currentCharacterVersion);
};

}  // namespace brellmoor
