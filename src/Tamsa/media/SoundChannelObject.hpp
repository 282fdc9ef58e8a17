// The sound manager's record of one tracked playback channel.
#pragma once

#include <memory>

namespace tamsa {

class SoundObject;

struct SoundChannelObject {
    std::shared_ptr<SoundObject> sound;
    // Milliseconds: where the channel started, or where it stood when it was paused.
    double position = 0.0;
    // The volume applied to the channel, category included.
    double volume = 1.0;
    bool isPaused = false;
    bool isMuted = false;
};

}  // namespace tamsa
