// A sound decoded into memory, ready to play on any number of channels.
//
// Every sound, effects and the long soundtrack alike, is decoded whole into one SDL_mixer chunk
// (WAV, MP3, OGG as the mixer supports). That costs memory for long files (about 10 MB a minute)
// but gives every sound the same abilities: any channel, a start position, a known length, and
// the same completion notice. Loading is synchronous (decoding a minute of MP3 takes a few tens
// of ms) and opens the audio device if it is not open yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class Sound {
public:
    // Decodes a file; throws AssetError naming the file when it is missing or does not decode.
    static std::shared_ptr<Sound> load(const std::string& path);
    // Decodes a file held in memory (a sound built into the app); `name` is used in errors.
    static std::shared_ptr<Sound> decode(const void* bytes, std::size_t size, const std::string& name);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& name() const { return name_; }
    // Playing time of one pass, in milliseconds.
    double lengthMs() const { return lengthMs_; }

    // The decoded samples; null when the mixer could not be opened at all (the length is then 0).
    Mix_Chunk* chunk() const { return chunk_; }
    // Byte offset into the samples of a time in ms, on a whole sample frame.
    std::size_t byteOffsetAt(double ms) const;

private:
    Sound(std::string name, Mix_Chunk* chunk);

    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    double lengthMs_ = 0.0;
    std::size_t frameBytes_ = 0;
};

}  // namespace engine
