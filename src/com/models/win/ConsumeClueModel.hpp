// The result of spending one clue.
#pragma once

namespace brellmoor {

struct ConsumeClueModel {
    bool succes = false;
    int cluesLeft = 0;
    int characterCurrentConsumedClues = 0;
};

}  // namespace brellmoor
