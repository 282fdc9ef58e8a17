// Starts sound channels and tells their ends, on the main thread, through a Ticker frame hook.
//
// SDL_mixer reports finished channels on its audio thread; that callback only queues the notice
// (SoundEventQueue) and the frame step delivers it. Running silent, a channel ends when game time
// has covered the sound's length (times its passes). Either way the notice arrives on a frame
// after the play, never inside it.
#pragma once

#include <memory>
#include <vector>

#include "engine/sound/SoundChannel.hpp"

namespace engine {

class Ticker;

class SoundMixer {
public:
    SoundMixer();
    explicit SoundMixer(Ticker& ticker);
    ~SoundMixer();

    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // The mixer made last and still alive, or null.
    static SoundMixer* current();

    // Starts a channel; null when every channel is busy (AudioDevice::mixerChannels) or the
    // device refuses it. A negative start position plays from 0. A streamed sound takes the one
    // music stream: a streamed sound still playing there is stopped first.
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, const PlayOptions& options = {});
    // Stops every channel; no completion notices follow.
    void stopAll();
    int playingCount() const { return static_cast<int>(active_.size()); }
    bool isSilent() const;

    // Game time now, in seconds.
    double now() const;

private:
    friend class SoundChannel;
    void step();
    void forget(SoundChannel* channel);

    Ticker& ticker_;
    int hookId_ = 0;
    std::vector<std::shared_ptr<SoundChannel>> active_;
    std::vector<int> slotsFinished_;
    SoundMixer* previous_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
