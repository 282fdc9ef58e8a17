// The player's stored row, and a few fields held in memory only.
#pragma once

#include <string>

namespace brellmoor {

// As built, a new player's row: the save's set-up, the repair of a lost column or row, the check for
// a cut-short set-up and the reading of a missing column all take a new player's values from here.
struct UserModel {
    std::string id = "33";
    double level = 1;
    std::string levelCompleted = "0";
    double punctuation = 0;
    double punctuationGC = 0;
    std::string state = "jugando";
    double golds = 0;
    double silvers = 0;
    double bronzes = 0;
    double time = 0;
    double firstPlayed = 0;
    double tries = 0;
    double stars = 5;
    double clues = 15;
    bool achiPixelPerfect = false;
    bool achiAllGolds = false;
    bool achi30mins = false;
    bool achiSayHi = false;
    bool soundOn = true;
    bool isTutorialSeen = true;
    double lightningCounter = 0;
    double lightningVideoRewardTime = 0;
    double lightningVideoRewardUses = 0;
    bool musicOn = true;
    bool firstGPS = true;
};

}  // namespace brellmoor
