// The tweens and delayed calls of one Ticker, advanced once per frame (Tween is the front door).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenSpec.hpp"

namespace engine {

class Ticker;
class Tweenable;

// Rules (the ones a caller can see):
// - A tween starts `delay` seconds after it is made, on the first update at or after that
//   time; it reads its start values then (a `from` tween sets its start values at once and
//   reads its end values when it is made). Duration and delay run on the Ticker's game time.
// - Take-over: when a tween starts, every other started, unfinished tween of the same target
//   loses the properties (or fields) the new one moves and keeps the rest. A tween left with
//   nothing to move ends without its onComplete. "autoAlpha" and "alpha" are one property.
//   A tween made with `overwrite` takes over at once, from waiting tweens as well.
// - A zero-length tween without delay starts, applies its end values and calls onUpdate and
//   onComplete inside the call that makes it.
// - A delayed call runs on the first update at or after its time and never inside the call
//   that makes it, even with 0 s.
// - Targets are keyed by address. killTweensOf ends a target's tweens without callbacks and
//   never touches the target again, so owners call it in their destructor.
// - Callbacks may make, kill and take over tweens freely; tweens made during an update are
//   first advanced on the next one.
class TweenEngine {
public:
    explicit TweenEngine(const Ticker& ticker);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    TweenHandle to(Tweenable& target, double seconds, const std::vector<PropertyEnd>& ends, TweenOptions options);
    TweenHandle from(Tweenable& target, double seconds, const std::vector<PropertyEnd>& starts, TweenOptions options);
    TweenHandle to(const void* key, double seconds, const std::vector<FieldEnd>& ends, TweenOptions options);
    TweenHandle from(const void* key, double seconds, const std::vector<FieldEnd>& starts, TweenOptions options);
    TweenHandle delayedCall(double seconds, std::function<void()> fn);

    void killTweensOf(const void* key);
    void kill(TweenHandle handle);
    void killAll();
    bool isActive(TweenHandle handle) const;
    bool isTweening(const void* key) const;
    std::size_t activeCount() const { return liveCount_; }
    // Lets a DelayedCall that outlives the engine (its Ticker) see that it has gone.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    void update(double nowSeconds);

private:
    struct Track;
    struct Entry;
    struct Busy;

    static Track propertyTrack(const Tweenable& target, const std::string& name);

    Entry& add(std::unique_ptr<Entry> entry);
    std::unique_ptr<Entry> makeEntry(const void* key, double seconds, TweenOptions options);
    TweenHandle launch(std::unique_ptr<Entry> entry, bool isFrom);
    void begin(Entry& entry);
    void takeOver(const Entry& newer, bool alsoWaiting = false);
    void advance(Entry& entry, double now);
    void apply(Entry& entry, double progress);
    void retire(Entry& entry);
    void compact();

    const Ticker& ticker_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const void*, int> liveByKey_;
    std::size_t liveCount_ = 0;
    std::uint64_t nextId_ = 1;
    int busyDepth_ = 0;
    bool hasRetired_ = false;
    std::shared_ptr<const void> lifetime_ = std::make_shared<int>(0);
};

}  // namespace engine
