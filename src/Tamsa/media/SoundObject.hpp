// One registered sound: a file (or a sound built into the app), loaded on its first play, and
// the channels it started since its last stop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sound;
class SoundChannel;
class SoundMixer;
}  // namespace engine

namespace tamsa {

class SoundGroup;

// How a sound file is loaded: decoded whole (effects) or streamed as it plays (long music).
struct SoundLoaderContext {
    bool stream = false;
};

class SoundObject {
public:
    // A loading failure, while it is still reported: (the platform's text).
    using LoadError = std::function<void(const std::string&)>;

    SoundObject(std::string name, std::string url, std::string classref, double volume, bool autoload,
                std::optional<SoundLoaderContext> loadcontext, SoundGroup* group);

    // Starts a channel at `positionMs` and `volume` (loading first when needed); null when the
    // sound cannot be loaded or the platform gives no channel.
    std::shared_ptr<engine::SoundChannel> play(engine::SoundMixer& mixer, double positionMs, double volume);
    // Loads now unless loaded already (the manager calls it at registration for an autoloading
    // sound); a failure is logged with the sound's name, once.
    void load();
    // Stops every channel started since the last stop, and forgets them.
    void stop();

    std::string name;
    std::string url;
    std::string classref;
    double volume;
    bool autoload;
    std::optional<SoundLoaderContext> loadcontext;
    SoundGroup* group;
    bool isMuted = false;
    bool isPaused = false;
    std::shared_ptr<engine::SoundChannel> channel;
    std::vector<std::shared_ptr<engine::SoundChannel>> channels;
    // Heard until the first channel has started.
    LoadError onLoadError;

    bool loaded() const { return sound_ != nullptr; }
    bool failed() const { return failed_; }

private:
    std::string path() const;

    std::shared_ptr<engine::Sound> sound_;
    bool failed_ = false;
};

}  // namespace tamsa
