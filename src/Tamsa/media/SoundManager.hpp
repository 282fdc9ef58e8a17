// The sound library's manager: sounds registered under names, played, looped, faded, muted,
// paused and stopped by name, with every playback channel tracked until it ends or stops.
//
// A static facade over one instance in the program's one singleton slot, made on first use and
// dropped by GC or the one teardown. Errors are raised as exceptions while DEBUGMODE is true;
// otherwise they go out as "soundmanagerError" events.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/signal/CallbackList.hpp"
#include "src/Tamsa/events/SoundManagerEvent.hpp"
#include "src/Tamsa/media/SoundCategory.hpp"
#include "src/Tamsa/media/SoundChannelObject.hpp"
#include "src/Tamsa/media/SoundGroup.hpp"
#include "src/Tamsa/media/SoundObject.hpp"

namespace engine {
class SoundChannel;
class SoundMixer;
}  // namespace engine

namespace pugi {
class xml_document;
}

namespace tamsa {

class SoundManager {
    class Token {
        friend class SoundManager;
        Token() = default;
    };

public:
    using Channel = std::shared_ptr<engine::SoundChannel>;
    using Listener = std::function<void(const SoundManagerEvent&)>;

    static inline const std::string VERSION = "4.0";
    static bool DEBUGMODE;
    static std::shared_ptr<pugi::xml_document> SOUNDXML;
    static std::string BASEPATH;
    static std::optional<SoundLoaderContext> SOUNDCONTEXT;

    explicit SoundManager(Token);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static std::shared_ptr<SoundGroup> addSound(const std::string& name, const std::string& url, double volume = 1.0,
                                                bool loop = false, bool overlap = true, bool overwrite = false,
                                                bool autoloading = false,
                                                std::optional<SoundLoaderContext> context = std::nullopt);
    // `classref`: the path of a sound file built into the app.
    static std::shared_ptr<SoundGroup> addClass(const std::string& name, const std::string& classref,
                                                double volume = 1.0, bool loop = false, bool overlap = true,
                                                bool overwrite = false);

    static Channel play(const std::string& name, std::optional<double> volume = std::nullopt);
    static Channel playAt(const std::string& name, double position = 0.0, std::optional<double> volume = std::nullopt);
    static Channel fadeIn(const std::string& name, double position = 0.0, double duration = 1.0,
                          std::optional<double> volume = std::nullopt);
    static void fadeOut(const std::string& name, double duration = 1.0);
    static void stop(const std::string& name);
    static void stopAll();

    static void setVolume(const std::string& name, double volume);
    static double masterVolume();
    static void setMasterVolume(double volume);
    static void setCategoryVolume(const std::string& category, double volume);

    static void mute(const std::string& name);
    static void unmute(const std::string& name);
    static void muteAll();
    static void unmuteAll();
    static bool isMuted(const std::optional<std::string>& name = std::nullopt);
    static void pause(const std::string& name);
    static void resume(const std::string& name);
    static void pauseAll();
    static void resumeAll();
    static bool isPaused(const std::optional<std::string>& name = std::nullopt);

    static Channel getChannel(const std::string& name);
    static std::vector<Channel> getChannels(const std::string& name);
    static std::shared_ptr<SoundGroup> getSoundGroup(const std::string& name);
    // The record of a tracked channel, or null.
    static const SoundChannelObject* getChannelObject(const Channel& channel);

    static void purge();
    // Stops every sound, ends the instance (the next call makes a fresh one) and clears the settings.
    static void GC();

    // The instance's events (errors); the game listens to none. The listeners are one
    // engine::CallbackList: one removed during a dispatch is skipped, one that throws is logged.
    static int addEventListener(const std::string& type, Listener listener);
    static void removeEventListener(int id);

private:
    struct Tracked {
        Channel channel;
        SoundChannelObject record;
        std::shared_ptr<SoundGroup> group;
    };

    static SoundManager& getInstance();

    std::shared_ptr<SoundGroup> registerSound(const std::string& name, const std::string& url,
                                              const std::string& classref, double volume, bool loop, bool overlap,
                                              bool overwrite, bool autoloading,
                                              std::optional<SoundLoaderContext> context);
    void stopEverything();
    Channel start(const std::string& name, double position, std::optional<double> volume, bool fade, double duration);
    Channel setChannel(const std::shared_ptr<SoundObject>& member, double position, double volume,
                       const std::shared_ptr<SoundGroup>& group, bool fadeIn, double duration);
    bool registerFromXml(const std::string& name);
    void checkChannelState(engine::SoundChannel* channel);
    void stopGroup(const std::string& name);
    void applyVolume(Tracked& tracked, double volume);
    double categoryVolume(const std::shared_ptr<SoundGroup>& group);
    void untrack(engine::SoundChannel* channel);
    Tracked* find(engine::SoundChannel* channel);
    std::vector<Tracked*> channelsOf(const std::string& name);
    void throwError(const std::string& message, const std::string& name);
    void dispatch(const SoundManagerEvent& event);

    std::map<std::string, std::shared_ptr<SoundGroup>> soundgroups_;
    std::set<std::string> playingsounds_;
    std::vector<Tracked> channels_;  // in the order they started
    std::shared_ptr<SoundCategory> category_ = std::make_shared<SoundCategory>();
    std::unique_ptr<engine::SoundMixer> mixer_;
    engine::CallbackList<int, const SoundManagerEvent&> listeners_;
    int nextListener_ = 1;
};

}  // namespace tamsa
