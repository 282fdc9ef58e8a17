// Sound: decoding a file into one SDL_mixer chunk and measuring its length.
#include "engine/sound/Sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>

#include "engine/core/AssetError.hpp"
#include "engine/core/RegularFile.hpp"
#include "engine/sound/AudioDevice.hpp"
#include "engine/sound/SoundJournal.hpp"

namespace engine {

// Makes sounds in two ways: load() and decode() turn a whole file into a chunk in memory, while
// stream() opens it as music that is decoded as it plays. Each opens the audio device first,
// because the chunk constructor takes the frame size and rate from it. Input that cannot be used
// throws AssetError, but a missing mixer yields a sound of zero length. The Sound owns its chunk
// or music and frees it on destruction.
Sound::Sound(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk) {
    frameBytes_ = static_cast<std::size_t>(AudioDevice::outputChannels() * AudioDevice::bytesPerSample());
    if (chunk_ && frameBytes_ > 0 && AudioDevice::frequency() > 0) {
        // The chunk is already in the output format. With 4-byte frames at 44100 Hz, 176400 bytes
        // are 44100 frames, or 1000 ms; an incomplete last frame is dropped by the integer
        // division.
        double frames = static_cast<double>(chunk_->alen / frameBytes_);
        lengthMs_ = frames * 1000.0 / AudioDevice::frequency();
    }
}

Sound::Sound(std::string name, Mix_Music* music, double lengthMs)
    : name_(std::move(name)), music_(music), streamed_(true), lengthMs_(lengthMs) {}

Sound::~Sound() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<Sound> Sound::load(const std::string& path) {
    RegularFile::Text file = RegularFile::read(path, RegularFile::maxAssetBytes);
    if (file.missing) throw AssetError(path + ": sound file not found");
    if (!file.ok()) throw AssetError(path + ": " + file.error);
    auto sound = decode(file.text.data(), file.text.size(), path);
    SoundJournal::record("load", path);
    return sound;
}

std::shared_ptr<Sound> Sound::decode(const void* bytes, std::size_t size, const std::string& name) {
    AudioDevice::open();
    // Tested before canDecode(), so an empty file is an error on a machine without a mixer as
    // well.
    if (size == 0) throw AssetError(name + ": sound file is empty");
    if (!AudioDevice::canDecode()) {
        // No mixer at all: the sound exists for the game's logic and lasts no time.
        return std::shared_ptr<Sound>(new Sound(name, nullptr));
    }
    // The mixer leaks its reader on a file too short for a header; no sound is that short.
    if (size < 12) throw AssetError(name + ": too short to be a sound");
    // The reader works on the caller's bytes without copying them; they are needed only until the
    // load returns. The 1 passed below makes the mixer close the reader.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) throw AssetError(name + ": cannot read sound bytes (" + SDL_GetError() + ")");
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) throw AssetError(name + ": sound does not decode (" + Mix_GetError() + ")");
    return std::shared_ptr<Sound>(new Sound(name, chunk));
}

std::shared_ptr<Sound> Sound::stream(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) throw AssetError(path + ": sound file not found");
    if (!std::filesystem::is_regular_file(status)) throw AssetError(path + ": is not a file");
    // A size that cannot be read comes back as the largest value, not 0, so that file goes on to
    // Mix_LoadMUS.
    if (std::filesystem::file_size(path, ec) == 0) throw AssetError(path + ": sound file is empty");
    AudioDevice::open();
    if (!AudioDevice::canDecode())
        return std::shared_ptr<Sound>(new Sound(path, static_cast<Mix_Music*>(nullptr), 0.0));
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) throw AssetError(path + ": sound does not stream (" + Mix_GetError() + ")");
    double seconds = Mix_MusicDuration(music);
    // The duration is negative when the mixer cannot tell it. No Sound owns the music yet, so it
    // is freed here before the throw.
    if (seconds <= 0.0) {
        Mix_FreeMusic(music);
        throw AssetError(path + ": sound has no length");
    }
    SoundJournal::record("load", path);
    return std::shared_ptr<Sound>(new Sound(path, music, seconds * 1000.0));
}

// Rounds down to a whole frame, so that playback never starts inside a sample: 10.5 ms at 44100 Hz
// is 463.05 frames, hence 463, or byte 1852 with 4-byte frames. Times past the end give the
// chunk's length; streamed sounds, having no chunk, give 0.
std::size_t Sound::byteOffsetAt(double ms) const {
    if (!chunk_ || frameBytes_ == 0 || ms <= 0.0) return 0;
    auto frames = static_cast<std::size_t>(std::floor(ms * AudioDevice::frequency() / 1000.0));
    std::size_t offset = frames * frameBytes_;
    return offset > chunk_->alen ? chunk_->alen : offset;
}

}  // namespace engine
