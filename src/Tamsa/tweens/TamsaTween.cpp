// TamsaTween: the factories with their recycling, the timed step and the class-wide controls.
#include "src/Tamsa/tweens/TamsaTween.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Singletons.hpp"
#include "engine/sound/SoundChannel.hpp"
#include "engine/time/Ticker.hpp"

namespace tamsa {

namespace {
using Table = std::vector<std::pair<TamsaTween*, const void*>>;

// Hands out timer-driven tweens and keeps them in shared tables that own them, recycle them and
// find them by target. A factory passes its set-up to make, which takes a stopped tween from the
// pool or builds one, then files it under the target's address. From there the tween's timer calls
// step, which reads the clock, updates the properties, tells the listeners and passes volume or
// filters on to the channel or display. Calls for one object or for all walk the list table. The
// pointers in pool, user and list are borrowed from owned.
struct Tables {
    std::vector<std::unique_ptr<TamsaTween>> owned;
    Table pool;  // may be recycled
    Table user;  // kept by their callers
    Table list;  // every tween
};

Tables& tables() {
    static Tables t;
    return t;
}

// Keeps one row per tween: when a tween made for A is recycled for B, its row changes to B, so
// calls for A no longer reach it.
void enter(Table& table, TamsaTween* tween, const void* object) {
    for (auto& entry : table) {
        if (entry.first == tween) {
            entry.second = object;
            return;
        }
    }
    table.emplace_back(tween, object);
}

void leave(Table& table, TamsaTween* tween) {
    table.erase(std::remove_if(table.begin(), table.end(), [tween](const auto& e) { return e.first == tween; }),
                table.end());
}

template <typename Fn>
void eachOf(const void* object, Fn fn) {
    // Works on a copy, as fn can send events whose listeners may call a factory and grow the list
    // during the loop.
    Table snapshot = tables().list;
    for (auto& [tween, made] : snapshot)
        if (made == object) fn(*tween);
}
}  // namespace

// The constructor is public so that make_unique can reach it; the private Permit type steers other
// callers to the factories.
TamsaTween::TamsaTween(Permit) { timer_.tick.add(this, &TamsaTween::step); }

double TamsaTween::nowMs() { return engine::Ticker::current().now() * 1000.0; }

TamsaTween* TamsaTween::make(const void* key, bool disposable, const std::function<void(TamsaTween&, bool)>& setUp) {
    auto& t = tables();
    // No owned tweens means the first call, or the first after disposeAll, so the disposal is
    // registered then.
    if (t.owned.empty()) engine::Singletons::keep("tamsa::TamsaTween", &TamsaTween::disposeAll);
    TamsaTween* tween = nullptr;
    for (auto& [candidate, made] : t.pool) {
        if (!candidate->isPlaying()) {
            tween = candidate;
            break;
        }
    }
    if (tween) {
        // The last run's listeners, channel, filter and properties must go first, since setUp
        // fills in only what its own kind of tween needs.
        tween->reset();
        setUp(*tween, true);
        tween->rewind(0.0);
    } else {
        t.owned.push_back(std::make_unique<TamsaTween>(Permit{}));
        tween = t.owned.back().get();
        setUp(*tween, false);
    }
    if (disposable) {
        enter(t.pool, tween, key);
    } else {
        // Out of the pool, the tween cannot be picked by a later factory call while its caller
        // still holds it.
        leave(t.pool, tween);
        enter(t.user, tween, key);
    }
    enter(t.list, tween, key);
    return tween;
}

TamsaTween* TamsaTween::to(engine::Tweenable& object, double duration, const Values& values, Easing easing,
                           bool disposable) {
    return make(&object, disposable, [&](TamsaTween& tween, bool recycled) {
        tween.setTarget(object);
        tween.easing_ = easing;
        // Target and easing must be set by now: each property reads its begin from the target and
        // keeps the easing it is given.
        tween.setProperties(values);
        // make rewinds a recycled tween after this returns, which starts its clock; a new one has
        // to be started here.
        if (recycled) {
            tween.duration_ = duration;
            return;
        }
        // A new tween of no length never moves and never ends.
        tween.duration_ = duration <= 0.0 ? std::numeric_limits<double>::infinity() : duration;
        tween.startMs_ = nowMs();
        tween.timer_.start();
    });
}

TamsaTween* TamsaTween::volumeTo(const std::shared_ptr<engine::SoundChannel>& channel, double duration,
                                 const Values& values, Easing easing, bool disposable) {
    return make(channel.get(), disposable, [&](TamsaTween& tween, bool recycled) {
        if (!recycled) tween.reset();
        tween.setTarget(channel);
        tween.duration_ = duration;
        tween.easing_ = easing;
        tween.setProperties(values);
        if (!recycled) tween.rewind(0.0);
    });
}

TamsaTween* TamsaTween::filterTo(engine::Tweenable& filter, FilterHost& display, double duration, const Values& values,
                                 bool addMode, Easing easing, bool disposable) {
    return make(&filter, disposable, [&](TamsaTween& tween, bool recycled) {
        if (!recycled) tween.reset();
        tween.setTarget(filter);
        tween.filter_ = &filter;
        tween.display_ = &display;
        tween.duration_ = duration;
        tween.easing_ = easing;
        tween.setProperties(values);
        // Comes after display_ is set, because add mode copies the display's filters at this
        // moment.
        tween.setFilterMode(addMode ? FILTER_ADD : FILTER_REPLACE);
        if (!recycled) tween.rewind(0.0);
    });
}

void TamsaTween::destroyTweenOf(const void* object) {
    eachOf(object, [](TamsaTween& t) { t.reset(); });
}

void TamsaTween::pauseTweenOf(const void* object) {
    eachOf(object, [](TamsaTween& t) { t.pause(); });
}

void TamsaTween::resumeTweenOf(const void* object) {
    eachOf(object, [](TamsaTween& t) {
        if (!t.isPlaying()) t.resume();
    });
}

void TamsaTween::killAll() {
    for (auto& [tween, made] : Table(tables().list)) tween->reset();
}

void TamsaTween::pauseAll() {
    for (auto& [tween, made] : Table(tables().list)) tween->pause();
}

void TamsaTween::resumeAll() {
    for (auto& [tween, made] : Table(tables().list))
        if (!tween->isPlaying()) tween->resume();
}

void TamsaTween::disposeAll() {
    auto& t = tables();
    t.pool.clear();
    t.user.clear();
    t.list.clear();
    // The tweens die with this local at the end of the function, when no table points at them any
    // more.
    auto owned = std::move(t.owned);
    t.owned.clear();
}

std::size_t TamsaTween::poolSize() { return tables().pool.size(); }
std::size_t TamsaTween::userSize() { return tables().user.size(); }
std::size_t TamsaTween::listSize() { return tables().list.size(); }

void TamsaTween::setTarget(const std::shared_ptr<engine::SoundChannel>& channel) {
    channel_ = channel;
    filter_ = nullptr;
    // Read before setProperties runs, so the tween begins at the channel's present volume, or at
    // 1.0 with no channel. The properties then ease transform_, and applyTransform hands the
    // result to the channel.
    transform_.volume = channel ? channel->volume() : 1.0;
    tweened_ = &transform_;
    object_ = channel.get();
    for (auto& p : properties_) p.setTarget(tweened_);
}

void TamsaTween::setTarget(engine::Tweenable& object) {
    tweened_ = &object;
    object_ = &object;
    for (auto& p : properties_) p.setTarget(tweened_);
}

void TamsaTween::setFilterMode(const std::string& mode) {
    filterMode_ = mode;
    filterCopy_.clear();
    if (mode == FILTER_ADD && display_) filterCopy_ = display_->filters();
}

void TamsaTween::setProperties(const Values& values) {
    properties_.clear();
    if (!tweened_) return;
    for (const auto& [name, value] : values) {
        // A name the target does not have is skipped without notice. For the rest, a text value
        // picks the colour constructor and a double the number one.
        if (!tweened_->hasTweenProperty(name)) continue;
        if (const auto* color = std::get_if<std::string>(&value))
            properties_.emplace_back(tweened_, name, *color, easing_);
        else properties_.emplace_back(tweened_, name, std::get<double>(value), easing_);
    }
}

void TamsaTween::step() {
    if (++ticks_ == 1) send(TweenEvent::MOTION_START, elapsed_);
    // Seconds since the start, whatever the number of ticks: a start at 2000 ms and a clock at
    // 2350 give 0.35.
    const double t = (nowMs() - startMs_) / 1000.0;
    // Strictly greater, so a t equal to the duration is still an ordinary update.
    if (t > duration_) {
        if (loop_) {
            rewind(t - duration_);
            send(TweenEvent::MOTION_LOOP, elapsed_);
        } else {
            // The timer stops first, so a MOTION_FINISH listener may call yoyo to start it again.
            // That listener finds the properties at their exact finish, but a channel gets its
            // last volume only afterwards, in applyTransform.
            timer_.stop();
            send(TweenEvent::MOTION_STOP, elapsed_);
            for (std::size_t i = 0; i < properties_.size(); ++i) properties_[i].end();
            send(TweenEvent::MOTION_FINISH, elapsed_);
        }
    } else {
        elapsed_ = t;
        for (std::size_t i = 0; i < properties_.size(); ++i) properties_[i].update(t, duration_);
        send(TweenEvent::MOTION_CHANGE, elapsed_);
    }
    // Runs after the events: if a listener called reset, channel_ and filter_ are empty and
    // nothing is passed on.
    applyTransform();
}

void TamsaTween::applyTransform() {
    if (channel_) channel_->setVolume(transform_.volume);
    if (filter_ && display_) {
        // The tweened filter comes first; add mode puts the filters copied by setFilterMode behind
        // it.
        std::vector<engine::Tweenable*> list{filter_};
        if (filterMode_ == FILTER_ADD) list.insert(list.end(), filterCopy_.begin(), filterCopy_.end());
        display_->setFilters(list);
    }
}

void TamsaTween::send(const std::string& type, double time) { listeners_.send(TweenEvent{type, time}); }

void TamsaTween::pause() {
    timer_.stop();
    send(TweenEvent::MOTION_STOP, elapsed_);
}

void TamsaTween::resume() {
    // Moves the start back by the time already run, so the pause does not count: 0.4 s elapsed at
    // 5000 ms gives a start of 4600.
    startMs_ = nowMs() - elapsed_ * 1000.0;
    timer_.start();
    send(TweenEvent::MOTION_RESUME, elapsed_);
}

void TamsaTween::yoyo() {
    elapsed_ = 0.0;
    // The ends are swapped, not the present value, so the way back starts from the old finish even
    // when called midway.
    for (auto& p : properties_) p.reverse();
    startMs_ = nowMs();
    timer_.start();
}

void TamsaTween::rewind(double t) {
    elapsed_ = t;
    startMs_ = nowMs();
    timer_.start();
}

// Sends no event and leaves the tween owned and in its tables, so one in the pool can be picked by
// the next factory call.
void TamsaTween::reset() {
    timer_.stop();
    channel_.reset();
    filter_ = nullptr;
    display_ = nullptr;
    filterCopy_.clear();
    properties_.clear();
    removeAllListeners();
}

int TamsaTween::addEventListener(const std::string& type, Listener listener) {
    const int id = nextListener_++;
    // One list serves all event types, so each listener is wrapped with the type it waits for, and
    // the id alone is enough to remove it.
    listeners_.add(id, [type, listener = std::move(listener)](const TweenEvent& event) {
        if (event.type == type) listener(event);
    });
    return id;
}

void TamsaTween::removeEventListener(int id) { listeners_.remove(id); }

void TamsaTween::removeAllListeners() { listeners_.removeAll(); }

}  // namespace tamsa
