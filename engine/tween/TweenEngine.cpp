// Tween bookkeeping: start, take-over, easing, completion and killing.
#include "engine/tween/TweenEngine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/time/Ticker.hpp"
#include "engine/tween/Tweenable.hpp"

namespace engine {

namespace {
// Frame times add up in floating point; a moment within this of now counts as reached.
constexpr double timeToleranceSeconds = 1e-9;

// Converting a double outside int's range is undefined in C++, so such values stop at the nearest
// limit and NaN becomes 0. In range, 2.9 gives 2 and -2.9 gives -2.
int wholeTowardZero(double v) {
    if (std::isnan(v)) return 0;
    const double t = std::trunc(v);
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

// Zero passes; `what` names the offending value in the message.
double checkedSeconds(double seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        throw std::invalid_argument(std::string("Tween: ") + what + " must be a finite number of seconds >= 0, got " +
                                    std::to_string(seconds));
    }
    return seconds;
}
}  // namespace

// One value that an entry moves: a named property of a Tweenable, or a double or int reached by
// pointer.
struct TweenEngine::Track {
    enum class Kind : std::uint8_t { Property, AutoAlpha, DoubleField, IntField };
    Kind kind = Kind::Property;
    std::string name;  // the property moved ("alpha" for auto-alpha)
    // Points into the caller's record and is not owned; null for the two property kinds.
    void* field = nullptr;
    double start = 0.0;
    double end = 0.0;
    // Cleared when another tween takes this value over; the entry's other tracks carry on.
    bool live = true;

    bool isField() const { return kind == Kind::DoubleField || kind == Kind::IntField; }
    // An auto-alpha track is stored under "alpha", so it and a plain "alpha" tween take over from
    // each other, while a tween of "visible" matches neither.
    bool movesSameAs(const Track& other) const {
        if (isField() != other.isField()) return false;
        return isField() ? field == other.field : name == other.name;
    }
};

// One tween or delayed call. add() lists it, begin() or a `from` launch marks it started, retire()
// marks it ended, and compact() later frees it.
struct TweenEngine::Entry {
    std::uint64_t id = 0;
    // The address that groups the tweens of one target; null for delayed calls.
    const void* key = nullptr;
    // Null for record tweens and delayed calls, whose tracks, if they have some, use `field`
    // instead.
    Tweenable* target = nullptr;
    double createdAt = 0.0;
    std::uint64_t createdFrame = 0;
    double delay = 0.0;
    double duration = 0.0;
    EaseFunction ease = Ease::defaultEase;
    std::vector<Track> tracks;
    // Tracks not yet taken over; when takeOver() brings it to 0, the entry is retired.
    int liveTracks = 0;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    // The start values are known and the take-over has been done.
    bool started = false;
    bool retired = false;
    bool isCall = false;
    bool overwrite = false;
};

namespace {
// `target` is used for the property kinds alone, so it may be null for field tracks. Auto-alpha
// reads "alpha", the name stored in the track.
double readTrack(const Tweenable* target, const auto& track) {
    using Kind = std::remove_cvref_t<decltype(track)>::Kind;
    switch (track.kind) {
        case Kind::Property:
        case Kind::AutoAlpha: return target->getTweenProperty(track.name);
        case Kind::DoubleField: return *static_cast<double*>(track.field);
        case Kind::IntField: return *static_cast<int*>(track.field);
    }
    return 0.0;
}

void writeTrack(Tweenable* target, const auto& track, double v) {
    using Kind = std::remove_cvref_t<decltype(track)>::Kind;
    switch (track.kind) {
        case Kind::Property: target->setTweenProperty(track.name, v); break;
        case Kind::AutoAlpha:
            target->setTweenProperty("alpha", v);
            // Hidden at 0 or below, shown at the smallest value above it, so a fade-out stays
            // visible up to its last step.
            target->setTweenProperty("visible", v > 0.0 ? 1.0 : 0.0);
            break;
        case Kind::DoubleField: *static_cast<double*>(track.field) = v; break;
        case Kind::IntField: *static_cast<int*>(track.field) = wholeTowardZero(v); break;
    }
}
}  // namespace

// Entries are only erased when no update or inline completion is running, so a reference to
// one stays good through any callback.
struct TweenEngine::Busy {
    // Guards nest, as when a callback starts another tween; the entries are cleaned up when the
    // outermost one ends.
    explicit Busy(TweenEngine& engine) : engine(engine) { ++engine.busyDepth_; }
    ~Busy() {
        if (--engine.busyDepth_ == 0 && engine.hasRetired_) engine.compact();
    }
    TweenEngine& engine;
};

TweenEngine::TweenEngine(const Ticker& ticker) : ticker_(ticker) {}
TweenEngine::~TweenEngine() = default;

// Throws on a bad duration or delay before the entry is listed, so a refused tween leaves the
// engine unchanged. A null ease means the default one.
std::unique_ptr<TweenEngine::Entry> TweenEngine::makeEntry(const void* key, double seconds, TweenOptions options) {
    auto entry = std::make_unique<Entry>();
    entry->key = key;
    entry->duration = checkedSeconds(seconds, "duration");
    entry->delay = checkedSeconds(options.delay, "delay");
    entry->ease = options.ease ? options.ease : Ease::defaultEase;
    entry->onUpdate = std::move(options.onUpdate);
    entry->onComplete = std::move(options.onComplete);
    entry->overwrite = options.overwrite;
    return entry;
}

// Checks the name while the tween is being made, so a wrong one throws at the caller and not on a
// later frame.
TweenEngine::Track TweenEngine::propertyTrack(const Tweenable& target, const std::string& name) {
    Track track;
    if (name == "autoAlpha") {
        if (!target.hasTweenProperty("alpha") || !target.hasTweenProperty("visible")) {
            throw std::invalid_argument("Tween: \"autoAlpha\" needs a target with \"alpha\" and \"visible\"");
        }
        track.kind = Track::Kind::AutoAlpha;
        track.name = "alpha";
    } else {
        if (!target.hasTweenProperty(name)) {
            throw std::invalid_argument("Tween: the target has no property \"" + name + "\"");
        }
        track.name = name;
    }
    return track;
}

TweenHandle TweenEngine::to(Tweenable& target, double seconds, const std::vector<PropertyEnd>& ends,
                            TweenOptions options) {
    auto entry = makeEntry(static_cast<const void*>(&target), seconds, std::move(options));
    entry->target = &target;
    for (const PropertyEnd& end : ends) {
        Track track = propertyTrack(target, end.name);
        // `start` stays unset until begin() reads it, which for a delayed tween is after the
        // delay.
        track.end = end.value;
        entry->tracks.push_back(std::move(track));
    }
    return launch(std::move(entry), false);
}

TweenHandle TweenEngine::from(Tweenable& target, double seconds, const std::vector<PropertyEnd>& starts,
                              TweenOptions options) {
    auto entry = makeEntry(static_cast<const void*>(&target), seconds, std::move(options));
    entry->target = &target;
    for (const PropertyEnd& start : starts) {
        Track track = propertyTrack(target, start.name);
        // launch() fills in `end` from the target's present value.
        track.start = start.value;
        entry->tracks.push_back(std::move(track));
    }
    return launch(std::move(entry), true);
}

namespace {
template <class TrackT>
TrackT fieldTrack(const FieldEnd& end) {
    TrackT track;
    // The double pointer wins should both be set.
    if (end.doubleField) {
        track.kind = TrackT::Kind::DoubleField;
        track.field = end.doubleField;
    } else if (end.intField) {
        track.kind = TrackT::Kind::IntField;
        track.field = end.intField;
    } else {
        throw std::invalid_argument("Tween: a record field to tween is null");
    }
    return track;
}
}  // namespace

TweenHandle TweenEngine::to(const void* key, double seconds, const std::vector<FieldEnd>& ends, TweenOptions options) {
    // A null key stands for "no key" in the bookkeeping, so such a tween could be neither taken
    // over nor killed by key.
    if (!key) throw std::invalid_argument("Tween: a record tween needs a non-null key");
    auto entry = makeEntry(key, seconds, std::move(options));
    for (const FieldEnd& end : ends) {
        Track track = fieldTrack<Track>(end);
        track.end = end.value;
        entry->tracks.push_back(track);
    }
    return launch(std::move(entry), false);
}

TweenHandle TweenEngine::from(const void* key, double seconds, const std::vector<FieldEnd>& starts,
                              TweenOptions options) {
    if (!key) throw std::invalid_argument("Tween: a record tween needs a non-null key");
    auto entry = makeEntry(key, seconds, std::move(options));
    for (const FieldEnd& start : starts) {
        Track track = fieldTrack<Track>(start);
        track.start = start.value;
        entry->tracks.push_back(track);
    }
    return launch(std::move(entry), true);
}

// An entry of zero length without tracks, with `seconds` as its delay and `fn` as onComplete. It
// goes through add() and not launch(), which would run a call of 0 seconds on the spot.
TweenHandle TweenEngine::delayedCall(double seconds, std::function<void()> fn) {
    TweenOptions options;
    options.delay = seconds;
    options.onComplete = std::move(fn);
    auto entry = makeEntry(nullptr, 0.0, std::move(options));
    entry->isCall = true;
    return TweenHandle{add(std::move(entry)).id};
}

TweenEngine::Entry& TweenEngine::add(std::unique_ptr<Entry> entry) {
    entry->id = nextId_++;
    // The time of the last update, not of this very moment, so entries made in the same frame
    // share one time base.
    entry->createdAt = ticker_.now();
    entry->createdFrame = ticker_.frame();
    entry->liveTracks = static_cast<int>(entry->tracks.size());
    if (entry->key) ++liveByKey_[entry->key];
    ++liveCount_;
    entries_.push_back(std::move(entry));
    // The reference survives growth of entries_, since the list holds pointers and each Entry has
    // its own allocation.
    return *entries_.back();
}

TweenHandle TweenEngine::launch(std::unique_ptr<Entry> made, bool isFrom) {
    Entry& entry = add(std::move(made));
    const TweenHandle handle{entry.id};
    Busy busy(*this);  // a zero-length tween's callbacks run below; `entry` must outlive them
    // With `overwrite`, tweens still waiting out a delay lose their shared values too, and at
    // once, not when this one begins.
    if (entry.overwrite) takeOver(entry, true);
    if (isFrom) {
        for (Track& track : entry.tracks) {
            // The present value must be read before the start value is written over it. This
            // happens even with a delay, so the target waits at its start value.
            track.end = readTrack(entry.target, track);
            writeTrack(entry.target, track, track.start);
        }
        entry.started = true;
        takeOver(entry);
    }
    // With a length or a delay, the first step is left to a later update(); the rest completes a
    // zero-length tween within this call.
    if (entry.duration > 0.0 || entry.delay > 0.0) return handle;
    if (!entry.started) begin(entry);
    apply(entry, 1.0);
    if (entry.onUpdate) entry.onUpdate();
    // onUpdate may have killed the tween, and a killed tween gets no onComplete.
    if (entry.retired) return handle;
    // Retired first, so in onComplete the tween is no longer active and a new one on the same
    // target has nothing to take over from it.
    retire(entry);
    if (entry.onComplete) entry.onComplete();
    return handle;
}

// Reads the start values before the take-over, so the new tween goes on from wherever the older
// one has brought the target.
void TweenEngine::begin(Entry& entry) {
    for (Track& track : entry.tracks) track.start = readTrack(entry.target, track);
    entry.started = true;
    takeOver(entry);
}

// Takes values shared with `newer` away from the key's other tweens. If an older one moves x and y
// and the newer moves x, the older goes on with y; had the newer moved both, the older would be
// retired without its onComplete. Tweens not yet started are passed over unless `alsoWaiting` is
// set.
void TweenEngine::takeOver(const Entry& newer, bool alsoWaiting) {
    if (!newer.key || newer.tracks.empty()) return;
    auto count = liveByKey_.find(newer.key);
    // `newer` is itself counted, so 1 means there is no other tween to search for.
    if (count == liveByKey_.end() || count->second <= 1) return;
    for (auto& other : entries_) {
        Entry& older = *other;
        if (&older == &newer || older.retired || older.key != newer.key) continue;
        if (!older.started && !alsoWaiting) continue;
        for (Track& track : older.tracks) {
            if (!track.live) continue;
            for (const Track& mine : newer.tracks) {
                if (track.movesSameAs(mine)) {
                    track.live = false;
                    --older.liveTracks;
                    break;
                }
            }
        }
        // A tween made with no tracks has nothing to lose and runs on for its callbacks.
        if (older.liveTracks == 0 && !older.tracks.empty()) retire(older);
    }
}

void TweenEngine::advance(Entry& entry, double now) {
    const double startAt = entry.createdAt + entry.delay;
    if (now + timeToleranceSeconds < startAt) return;
    if (entry.isCall) {
        // Retired before the call, so the callback finds itself no longer active and cannot be run
        // twice.
        retire(entry);
        if (entry.onComplete) entry.onComplete();
        return;
    }
    if (!entry.started) {
        begin(entry);
        // begin() calls into the target, so the entry is checked again before its values are
        // written.
        if (entry.retired) return;
    }
    double progress = 1.0;
    // Within the tolerance of the end, progress is exactly 1. Made at 10 s with delay 0.5 and
    // duration 2, the tween is at 0.25 when now is 11 and completes at 12.5.
    if (entry.duration > 0.0 && now + timeToleranceSeconds < startAt + entry.duration) {
        // The start tolerance lets `now` be a hair before startAt; the clamp keeps that from
        // giving a negative progress.
        progress = std::clamp((now - startAt) / entry.duration, 0.0, 1.0);
    }
    apply(entry, progress);
    if (entry.onUpdate) entry.onUpdate();
    if (entry.retired || progress < 1.0) return;
    retire(entry);
    if (entry.onComplete) entry.onComplete();
}

void TweenEngine::apply(Entry& entry, double progress) {
    // The last step skips the easing and writes `end` itself, so no rounding is left over. Before
    // that, start 10 and end 30 at an eased 0.25 give 15.
    const double eased = progress >= 1.0 ? 1.0 : entry.ease(progress);
    for (const Track& track : entry.tracks) {
        if (!track.live) continue;
        const double v = progress >= 1.0 ? track.end : track.start + (track.end - track.start) * eased;
        writeTrack(entry.target, track, v);
    }
}

// Marks the entry and settles the counts; callbacks are not run and memory is not freed here. The
// early return keeps a second call from lowering the counts twice.
void TweenEngine::retire(Entry& entry) {
    if (entry.retired) return;
    entry.retired = true;
    hasRetired_ = true;
    --liveCount_;
    if (entry.key) {
        auto it = liveByKey_.find(entry.key);
        // A key with no live tweens must leave the map: killTweensOf() and isTweening() test for
        // its presence.
        if (it != liveByKey_.end() && --it->second == 0) liveByKey_.erase(it);
    }
}

void TweenEngine::compact() {
    // Ended entries leave the list before they are destroyed: their callbacks may hold the last
    // owner of a target whose destructor kills its own tweens, and that must find a whole list.
    while (hasRetired_) {
        // Cleared before the destructors run, so entries they retire set it again and the loop
        // makes another pass.
        hasRetired_ = false;
        std::vector<std::unique_ptr<Entry>> gone;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->retired) gone.push_back(std::move(entries_[i]));
            else if (kept != i) entries_[kept++] = std::move(entries_[i]);
            else ++kept;
        }
        entries_.resize(kept);
        // While this is raised, a kill made by a destructor just marks entries and does not enter
        // compact() a second time.
        ++busyDepth_;
        gone.clear();
        --busyDepth_;
    }
}

void TweenEngine::killTweensOf(const void* key) {
    // Leaves early for a target without tweens, which keeps the call cheap in destructors.
    if (!key || !liveByKey_.count(key)) return;
    for (auto& entry : entries_) {
        if (!entry->retired && entry->key == key) retire(*entry);
    }
    // During an update or a callback the entries are just marked; the outermost Busy frees them.
    if (busyDepth_ == 0) compact();
}

namespace {
template <class Entries>
auto findById(Entries& entries, std::uint64_t id) {
    // Ids grow with creation and compaction keeps the order.
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const auto& e, std::uint64_t wanted) { return e->id < wanted; });
    // Null once the entry has been compacted away. A retired entry still in the list is returned,
    // so callers must allow for it.
    return (it != entries.end() && (*it)->id == id) ? it->get() : nullptr;
}
}  // namespace

void TweenEngine::kill(TweenHandle handle) {
    if (auto* entry = findById(entries_, handle.id)) {
        retire(*entry);
        if (busyDepth_ == 0) compact();
    }
}

void TweenEngine::killAll() {
    // Delayed calls go too. Entries already retired are left as they are by retire().
    for (auto& entry : entries_) retire(*entry);
    if (busyDepth_ == 0) compact();
}

bool TweenEngine::isActive(TweenHandle handle) const {
    const auto* entry = findById(entries_, handle.id);
    // An ended entry can stay listed until the next compaction, so being found is not enough.
    return entry && !entry->retired;
}

bool TweenEngine::isTweening(const void* key) const { return key && liveByKey_.count(key) > 0; }

void TweenEngine::update(double nowSeconds) {
    Busy busy(*this);
    // Ticker::update() raises the frame number before it comes here. An entry made between updates
    // 7 and 8 carries 7 and moves in 8; one made by a callback during 8 carries 8 and waits for 9.
    const std::uint64_t frame = ticker_.frame();
    // Entries appended by callbacks lie beyond this count. Indexing is needed because such an
    // append may move the list's storage, and Busy keeps entries from being erased during the
    // loop.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        // Made during this frame (a hook, a timer, a callback): first advanced next frame.
        if (entry.retired || entry.createdFrame >= frame) continue;
        advance(entry, nowSeconds);
    }
}

}  // namespace engine
