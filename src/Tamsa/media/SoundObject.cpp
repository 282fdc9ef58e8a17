// SoundObject: loading on first play and the channels it started.
#include "src/Tamsa/media/SoundObject.hpp"

#include <filesystem>

#include "engine/core/EmbeddedFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/sound/Sound.hpp"
#include "engine/sound/SoundMixer.hpp"

namespace tamsa {

SoundObject::SoundObject(std::string name, std::string url, std::string classref, double volume, bool autoload,
                         std::optional<SoundLoaderContext> loadcontext, SoundGroup* group)
    : name(std::move(name)),
      url(std::move(url)),
      classref(std::move(classref)),
      volume(volume),
      autoload(autoload),
      loadcontext(loadcontext),
      group(group) {}

std::string SoundObject::path() const {
    if (std::filesystem::path(url).is_absolute()) return url;
    const std::string& appDir = engine::Platform::current().appDir();
    return appDir.empty() ? url : appDir + "/" + url;
}

void SoundObject::load() {
    if (sound_ || failed_) return;
    try {
        if (!classref.empty()) {
            auto bytes = engine::EmbeddedFiles::find(classref);
            if (!bytes) throw std::runtime_error(classref + ": no such sound built into the app");
            sound_ = engine::Sound::decode(bytes->data(), bytes->size(), classref);
        } else if (loadcontext && loadcontext->stream) {
            sound_ = engine::Sound::stream(path());
        } else {
            sound_ = engine::Sound::load(path());
        }
    } catch (const std::exception& e) {
        // Once is enough: the sound stays registered and silent.
        failed_ = true;
        engine::Log::line("sound: " + name + " cannot be loaded: " + e.what());
        if (onLoadError) onLoadError(e.what());
    }
}

std::shared_ptr<engine::SoundChannel> SoundObject::play(engine::SoundMixer& mixer, double positionMs, double volume) {
    // A play asks for its channel at once, so from here on loading errors are no longer heard
    // (the log still names the sound).
    onLoadError = nullptr;
    load();
    if (!sound_) return nullptr;
    auto started = mixer.play(sound_, {.volume = volume, .loops = 0, .startMs = positionMs});
    if (!started) return nullptr;
    channel = started;
    channels.push_back(started);
    return started;
}

void SoundObject::stop() {
    auto stopping = std::move(channels);
    channels.clear();
    for (auto& c : stopping) c->stop();
}

}  // namespace tamsa
