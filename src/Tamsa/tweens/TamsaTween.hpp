// The sound library's own tween engine: timer-driven tweens of numbers, of a playback channel's
// volume and of a display filter's settings, with tween objects recycled instead of made anew.
//
// Each tween runs on its own 10 ms timer and measures its time on the game clock, so late ticks
// make bigger steps and never slow it down. Tweens are never destroyed while the app runs: a
// finished disposable tween waits in the pool for the next factory call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/signal/CallbackList.hpp"
#include "engine/time/Timer.hpp"
#include "engine/tween/Tweenable.hpp"
#include "src/Tamsa/events/TweenEvent.hpp"
#include "src/Tamsa/tweens/PropertyObject.hpp"

namespace engine {
class SoundChannel;
}

namespace tamsa {

// A display object that carries filters (for filterTo).
class FilterHost {
public:
    virtual ~FilterHost() = default;
    virtual std::vector<engine::Tweenable*> filters() const = 0;
    virtual void setFilters(const std::vector<engine::Tweenable*>& filters) = 0;
};

class TamsaTween {
    class Permit {
        friend class TamsaTween;
        Permit() = default;
    };

public:
    static inline const std::string VERSION = "1.0";
    static inline const std::string FILTER_ADD = "TamsaTween filter add mode";
    static inline const std::string FILTER_REPLACE = "TamsaTween filter replace mode";

    // A number, or a text naming a colour (the property is then eased channel by channel).
    using Value = std::variant<double, std::string>;
    using Values = std::vector<std::pair<std::string, Value>>;
    using Listener = std::function<void(const TweenEvent&)>;

    explicit TamsaTween(Permit);
    TamsaTween(const TamsaTween&) = delete;
    TamsaTween& operator=(const TamsaTween&) = delete;

    static TamsaTween* to(engine::Tweenable& object, double duration, const Values& values, Easing easing = nullptr,
                          bool disposable = true);
    static TamsaTween* volumeTo(const std::shared_ptr<engine::SoundChannel>& channel, double duration,
                                const Values& values, Easing easing = nullptr, bool disposable = true);
    static TamsaTween* filterTo(engine::Tweenable& filter, FilterHost& display, double duration, const Values& values,
                                bool addMode = false, Easing easing = nullptr, bool disposable = true);

    // By the object a tween was made for (the channel, for volumeTo).
    static void destroyTweenOf(const void* object);
    static void pauseTweenOf(const void* object);
    static void resumeTweenOf(const void* object);
    static void killAll();
    static void pauseAll();
    static void resumeAll();
    // Drops every tween and empties the tables (the app's end; tests).
    static void disposeAll();

    // The number of tweens in each table.
    static std::size_t poolSize();
    static std::size_t userSize();
    static std::size_t listSize();

    void pause();
    void resume();
    void yoyo();
    void rewind(double t = 0.0);
    void reset();

    // The listeners are one engine::CallbackList: one removed during a send is skipped, one that
    // throws is logged.
    int addEventListener(const std::string& type, Listener listener);
    void removeEventListener(int id);
    void removeAllListeners();

    bool isPlaying() const { return timer_.running(); }
    void setLoop(bool loop) { loop_ = loop; }
    Easing easing() const { return easing_; }
    void setEasing(Easing easing) { easing_ = easing; }
    double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }
    double elapsed() const { return elapsed_; }
    const std::shared_ptr<engine::SoundChannel>& channel() const { return channel_; }
    void setTarget(const std::shared_ptr<engine::SoundChannel>& channel);
    void setTarget(engine::Tweenable& object);
    void setFilterTarget(FilterHost* display) { display_ = display; }
    FilterHost* filerTarget() const { return display_; }
    const std::string& filterMode() const { return filterMode_; }
    void setFilterMode(const std::string& mode);
    void setProperties(const Values& values);
    const std::vector<PropertyObject>& properties() const { return properties_; }

private:
    struct VolumeTransform : engine::Tweenable {
        double volume = 1.0;
        bool hasTweenProperty(std::string_view name) const override { return name == "volume"; }
        double getTweenProperty(std::string_view) const override { return volume; }
        void setTweenProperty(std::string_view, double value) override { volume = value; }
    };

    static TamsaTween* make(const void* key, bool disposable, const std::function<void(TamsaTween&, bool)>& setUp);
    static double nowMs();
    void step();
    void send(const std::string& type, double time);
    void applyTransform();

    const void* object_ = nullptr;
    engine::Tweenable* tweened_ = nullptr;
    double duration_ = 0.0;
    engine::Timer timer_{10};
    unsigned long ticks_ = 0;
    double elapsed_ = 0.0;
    double startMs_ = 0.0;
    bool loop_ = false;
    std::vector<PropertyObject> properties_;
    Easing easing_ = nullptr;
    std::shared_ptr<engine::SoundChannel> channel_;
    VolumeTransform transform_;
    engine::Tweenable* filter_ = nullptr;
    FilterHost* display_ = nullptr;
    std::string filterMode_ = FILTER_REPLACE;
    std::vector<engine::Tweenable*> filterCopy_;
    engine::CallbackList<int, const TweenEvent&> listeners_;
    int nextListener_ = 1;
};

}  // namespace tamsa
