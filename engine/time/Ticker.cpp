#include "time/Ticker.hpp"

namespace engine {

namespace {
Ticker* currentTicker = nullptr;
}

Ticker& Ticker::current() {
    static Ticker fallback;
    return currentTicker ? *currentTicker : fallback;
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
    now_ = nowSeconds;
    ++frame_;
    // Calls queued during this frame wait for the next one.
    auto due = std::move(nextFrame_);
    nextFrame_.clear();
    for (auto& fn : due) fn();
    // Copy: a hook may add or remove hooks.
    auto hooks = hooks_;
    for (auto& [id, hook] : hooks) {
        if (hooks_.count(id)) hook();
    }
}

}  // namespace engine
