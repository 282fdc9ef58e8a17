// The record of a win's level panel: the level the win opened.
#pragma once

#include <string>

namespace brellmoor {

struct WinLevelModel {
    int previousLevel = 0;
    int nextLevel = 0;
    std::string id = "level";
};

}  // namespace brellmoor
