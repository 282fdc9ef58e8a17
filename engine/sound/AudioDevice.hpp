// The process's one audio output, opened once through SDL2_mixer.
//
// With a real device, sounds play through it. With SDL_AUDIODRIVER=dummy, or when no device
// opens, the game runs silent: one log line says so, and the mixer is opened on SDL's dummy
// driver only to decode sound files (so their lengths are known); nothing is played, and
// channels advance on game time instead (see SoundMixer).
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class SoundEventQueue;

class AudioDevice {
public:
    static constexpr int mixerChannels = 32;
    // The notice of the music stream's end, beside the mixer's channel numbers.
    static constexpr int musicSlot = -2;

    struct Options {
        // Open SDL's dummy driver and play through it instead of running silent (tests of the
        // audio-thread path: the dummy driver consumes samples in real time on its own thread).
        bool playOnDummyDriver = false;
    };

    // Opens the device on the first call; later calls return the same state until close().
    // Returns true when sound is audible.
    static bool open();
    static bool open(const Options& options);
    // Closes the mixer and the audio subsystem; the next open() starts again.
    static void close();

    static bool isOpen();
    // Sound files can be decoded (the mixer is open, on a real or the dummy driver).
    static bool canDecode();
    // Nothing is played: channels follow game time.
    static bool isSilent();
    // The mixer's output format, for turning sample bytes into milliseconds.
    static int frequency();
    static int outputChannels();
    static int bytesPerSample();

    // Where SDL_mixer's finished callback leaves its notices.
    static SoundEventQueue& finishedQueue();
};

}  // namespace engine
