// The stage sizes the game lays out on, and the one its desktop window takes from the screen.
#pragma once

#include "engine/app/StageFit.hpp"

namespace brellmoor {

class StageSizes {
public:
    // The smallest scale the play screen works at: at scale 1 the characters' scale is 0 and the
    // grid is empty.
    static constexpr int SMALLEST_SCALE = 2;

    // Taller than wide and at least the design screen at SMALLEST_SCALE (320x480). A window takes
    // the largest 9:16 stage the screen holds, up to 720x1280; beyond it only the next phone size
    // the screen holds whole (1080x1920 at scale 6, 1440x2560 at scale 9).
    static engine::StageFit fit();
};

}  // namespace brellmoor
