// What one win changed for the player; carried by ON_WIN_CHARACTER.
#pragma once

#include "src/com/components/signals/PayloadObject.hpp"

namespace brellmoor {

struct WinCharacterModel : PayloadObject {
    bool isBadgeUnlocked = false;
    bool isLevelUnlocked = false;
    bool isEndGame = false;
    bool isStar = false;
    int badgeUnlocked = 0;
    int points = 0;
    int levelUnlocked = 0;
};

}  // namespace brellmoor
