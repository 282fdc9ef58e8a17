// Books a right answer (typed, or by the thunderbolt): the character solved, the player's
// trophy, points, power and level, the win panels, and the win announced half a second later.
#pragma once

#include <string>

namespace brellmoor {

class WinCharacterCommand {
public:
    WinCharacterCommand(const std::string& id_personaje, double timeLapsed, int tries, bool isRedeem,
                        int currentCharacterVersion);

    // False when nothing was booked (the character is solved already, or the save refused the
    // win): then no panel, sound or announcement follows, and a thunderbolt used for it is given back.
    bool isBooked() const { return booked_; }

private:
    static void settleRedeem(bool isRedeem, bool booked);

    bool booked_ = false;
};

}  // namespace brellmoor
