// The events of the sound manager: its errors (the other two types are declared for callers).
#pragma once

#include <memory>
#include <string>

namespace engine {
class SoundChannel;
}

namespace tamsa {

struct SoundManagerEvent {
    static inline const std::string VERSION = "2.0";
    static inline const std::string SOUNDMANAGER_ERROR = "soundmanagerError";
    static inline const std::string NEW_CHANNEL = "newChannel";
    static inline const std::string END_SEQUENCE = "endSequence";

    std::string type;
    std::string error;
    std::shared_ptr<engine::SoundChannel> channel;
    std::string soundname;
    int position = 0;
    double volume = 0.0;

    SoundManagerEvent clone() const { return *this; }
};

}  // namespace tamsa
