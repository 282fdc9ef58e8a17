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
    // the largest of the phone stages 360x640, 540x960, 720x1280, 1080x1920 and 1440x2560 that the
    // screen holds. Each is a whole multiple of 180x320, so the height the layout finds above its
    // 240 design rows is no larger a share than at 720x1280; the 9:16 sizes just below the next
    // scale (577x1026, 410x729) have more, and the letter slots, placed up by half of it, sink onto
    // the character's feet.
    static engine::StageFit fit();
};

}  // namespace brellmoor
