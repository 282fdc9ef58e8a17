// The per-frame update: queued calls, frame hooks, timers, then tweens and delayed calls.
#include "engine/time/Ticker.hpp"

#include <new>

#include "engine/core/Log.hpp"
#include "engine/time/TimerScheduler.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace engine {

namespace {
Ticker* currentTicker = nullptr;
}

Ticker::Ticker(double startSeconds)
    : now_(startSeconds),
      timers_(std::make_unique<TimerScheduler>(startSeconds * 1000.0)),
      tweens_(std::make_unique<TweenEngine>(*this)) {}

Ticker::~Ticker() {
    if (currentTicker == this) currentTicker = nullptr;
    // Tweens first: their callbacks may own timers.
    tweens_.reset();
    timers_.reset();
}

Ticker& Ticker::current() {
    // Never destroyed: objects that outlive main's statics may still reach it from destructors.
    alignas(Ticker) static unsigned char storage[sizeof(Ticker)];
    static Ticker* const fallback = new (storage) Ticker();
    return currentTicker ? *currentTicker : *fallback;
}

void Ticker::setCurrent(Ticker* ticker) { currentTicker = ticker; }

int Ticker::addFrameHook(Hook hook) {
    int id = nextHookId_++;
    hooks_.emplace(id, std::move(hook));
    return id;
}

void Ticker::removeFrameHook(int id) { hooks_.erase(id); }

void Ticker::callNextFrame(Hook fn) { nextFrame_.push_back(std::move(fn)); }

void Ticker::update(double nowSeconds) {
    if (updating_) {
        Log::line("Ticker: update called from inside an update; ignored");
        return;
    }
    updating_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};

    if (nowSeconds > now_) now_ = nowSeconds;
    ++frame_;
    auto due = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& fn : due) fn();
    // Copy: a hook may add or remove hooks.
    auto hooks = hooks_;
    for (auto& [id, hook] : hooks) {
        if (hooks_.count(id)) hook();
    }
    timers_->update(now_ * 1000.0);
    tweens_->update(now_);
}

}  // namespace engine
