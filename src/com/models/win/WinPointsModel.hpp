// The record of a win's points panel: always the first record of a win.
#pragma once

namespace brellmoor {

struct WinPointsModel {
    int numCharacter = 0;  // the character's number in the whole game
    int points = 0;
    bool hasStar = false;
    int tries = 0;  // the attempt that solved the character; Constants::THUNDERBOLT_TRIES for a thunderbolt win
};

}  // namespace brellmoor
