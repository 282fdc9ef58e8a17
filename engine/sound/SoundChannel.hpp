// One playback of a sound: its position, volume, stop and completion notice.
//
// The position is measured on game time (the Ticker's clock), with or without audio hardware, so
// the game's logic behaves the same when running silent.
#pragma once

#include <functional>
#include <memory>

struct Mix_Chunk;

namespace engine {

class Sound;
class SoundMixer;

struct PlayOptions {
    double volume = 1.0;  // 0..1
    // Extra passes after the first; -1 repeats until stopped.
    int loops = 0;
    // Where playing starts, in ms; each repeat of a looping channel starts there again.
    double startMs = 0.0;
};

class SoundChannel {
public:
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    // Milliseconds into the sound: the start position plus the game time since the start, within the
    // current pass; frozen once the channel has stopped or completed.
    double position() const;
    double volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(double volume);
    // Ends the playback at once; no completion notice follows.
    void stop();
    bool isPlaying() const { return playing_; }
    bool completed() const { return completed_; }
    const std::shared_ptr<Sound>& sound() const { return sound_; }

    // Heard once, on the main thread, on the frame after the sound played to its end (all loops).
    std::function<void()> onComplete;

private:
    friend class SoundMixer;
    SoundChannel(SoundMixer* mixer, std::shared_ptr<Sound> sound, const PlayOptions& options, double startTime);

    double positionAt(double now) const;
    bool playedToEndAt(double now) const;
    void release(double now);
    void applyVolume();

    SoundMixer* mixer_;
    std::shared_ptr<Sound> sound_;
    double volume_;
    int loops_;
    double startMs_;
    double startTime_;
    double frozenPosition_ = 0.0;
    bool playing_ = true;
    bool completed_ = false;
    int slot_ = -1;                     // the SDL_mixer channel, when audible
    bool onStream_ = false;             // audible on SDL_mixer's one music stream
    bool endedOnDevice_ = false;        // the mixer gave the slot to a newer channel
    Mix_Chunk* offsetChunk_ = nullptr;  // a view of the samples from startMs, when it is not 0
};

}  // namespace engine
