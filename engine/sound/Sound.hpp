// A sound ready to play: decoded into memory, or streamed from its file.
//
// A decoded sound (load, decode) is one SDL_mixer chunk (WAV, MP3, OGG as the mixer supports) and
// plays on any number of channels; decoding costs about 10 MB a minute of sound, so it suits
// short effects. A streamed sound (stream) is SDL_mixer's music: read and decoded a little at a
// time as it plays, in a few hundred KB, but only one streamed sound plays at a time. Both have a
// known length, a start position and the same completion notice. Loading is synchronous and
// opens the audio device if it is not open yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class Sound {
public:
    // Decodes a file; throws AssetError naming the file when it is missing or does not decode.
    static std::shared_ptr<Sound> load(const std::string& path);
    // Decodes a file held in memory (a sound built into the app); `name` is used in errors.
    static std::shared_ptr<Sound> decode(const void* bytes, std::size_t size, const std::string& name);
    // Opens a file for streaming (its header and length are read now); throws AssetError naming
    // the file when it is missing or is not a sound the mixer can stream.
    static std::shared_ptr<Sound> stream(const std::string& path);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& name() const { return name_; }
    // Playing time of one pass, in milliseconds.
    double lengthMs() const { return lengthMs_; }

    // The decoded samples; null when the mixer could not be opened at all (the length is then 0).
    Mix_Chunk* chunk() const { return chunk_; }
    // The stream of a streamed sound, else null.
    Mix_Music* music() const { return music_; }
    bool streamed() const { return streamed_; }
    // Byte offset into the samples of a time in ms, on a whole sample frame.
    std::size_t byteOffsetAt(double ms) const;

private:
    Sound(std::string name, Mix_Chunk* chunk);
    Sound(std::string name, Mix_Music* music, double lengthMs);

    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    bool streamed_ = false;
    double lengthMs_ = 0.0;
    std::size_t frameBytes_ = 0;
};

}  // namespace engine
