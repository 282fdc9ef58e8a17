// AudioDevice: opening SDL_mixer once, on a real device or silent on the dummy driver.
#include "engine/sound/AudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/core/Log.hpp"
#include "engine/sound/SoundEventQueue.hpp"

namespace engine {

namespace {
// Keeps one process-wide record of the audio output, which open() fills, close() resets and the
// static queries read. open() tries the current driver first and falls back to SDL's dummy driver,
// so decoding may work while nothing is audible. Both ways go through openMixer(), which also
// hooks the end-of-playback callbacks that feed finishedQueue().
struct DeviceState {
    bool opened = false;    // open() has run since the last close()
    bool decoding = false;  // Mix_OpenAudio succeeded
    bool silent = true;
    bool mixInit = false;
    int frequency = 0;
    int channels = 0;
    int bytesPerSample = 0;
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

// SDL_mixer may call these two from its audio thread, where its own functions must not be called,
// so they only leave a slot number in the queue.
void channelFinished(int slot) { AudioDevice::finishedQueue().push(slot); }
void musicFinished() { AudioDevice::finishedQueue().push(AudioDevice::musicSlot); }

bool openMixer() {
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    auto& s = state();
    Uint16 format = 0;
    Mix_QuerySpec(&s.frequency, &format, &s.channels);
    // The output format is read back from the mixer, not assumed from the request: a 16-bit format
    // gives 2 bytes, so a stereo frame takes 4.
    s.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(AudioDevice::mixerChannels);
    Mix_ChannelFinished(channelFinished);
    Mix_HookMusicFinished(musicFinished);
    s.decoding = true;
    return true;
}

// Brings up SDL's dummy driver so that files can still be decoded.
bool openDummy() {
    // SDL chooses its driver when the subsystem starts, so a running one has to go down before the
    // hint can count.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    return openMixer();
}
}  // namespace

SoundEventQueue& AudioDevice::finishedQueue() {
    static SoundEventQueue queue;
    return queue;
}

bool AudioDevice::open() { return open(Options{}); }

bool AudioDevice::open(const Options& options) {
    auto& s = state();
    // A failed attempt counts as opened too: later calls return false without trying again until
    // close().
    if (s.opened) return !s.silent;
    s.opened = true;
    s.mixInit = (Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) != 0);

    std::string why;
    if (options.playOnDummyDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio driver (") + SDL_GetError() + ")";
    } else {
        const char* driver = SDL_GetCurrentAudioDriver();
        bool dummy = driver && std::strcmp(driver, "dummy") == 0;
        if (dummy && !options.playOnDummyDriver) {
            why = "the audio driver is \"dummy\"";
            // The result shows in `decoding`; if this fails, openDummy() below makes a second
            // attempt.
            openMixer();
        } else if (!openMixer()) {
            why = std::string("no audio device (") + Mix_GetError() + ")";
        } else {
            s.silent = false;
            return true;
        }
    }
    if (!s.decoding && !openDummy()) why += "; sound files cannot be decoded either";
    s.silent = true;
    Log::line("sound: " + why + "; running silent");
    return false;
}

void AudioDevice::close() {
    auto& s = state();
    if (!s.opened) return;
    if (s.decoding) {
        // Halting a channel fires its finished callback, so the callbacks are unhooked first;
        // drain() below then clears notices queued earlier.
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    if (s.mixInit) Mix_Quit();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Without this the "dummy" override would outlive close() and decide the driver of the next
    // open().
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    finishedQueue().drain();
    s = DeviceState{};
}

bool AudioDevice::isOpen() { return state().opened; }
bool AudioDevice::canDecode() { return state().decoding; }
bool AudioDevice::isSilent() { return state().silent; }
int AudioDevice::frequency() { return state().frequency; }
int AudioDevice::outputChannels() { return state().channels; }
int AudioDevice::bytesPerSample() { return state().bytesPerSample; }

}  // namespace engine
