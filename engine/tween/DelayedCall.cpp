// DelayedCall: a delayed call held by its owner; it is dropped, never made, when the handle goes.
#include "engine/tween/DelayedCall.hpp"

#include <utility>

#include "engine/time/Ticker.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace engine {

DelayedCall::DelayedCall(double seconds, std::function<void()> fn)
    : DelayedCall(Ticker::current().tweens(), seconds, std::move(fn)) {}

DelayedCall::DelayedCall(TweenEngine& engine, double seconds, std::function<void()> fn)
    : engine_(engine), call_(engine.delayedCall(seconds, std::move(fn))) {}

// The source is left with empty members, so its destructor has no call to drop.
DelayedCall::DelayedCall(DelayedCall&& other) noexcept
    : engine_(std::exchange(other.engine_, {})), call_(std::exchange(other.call_, {})) {}

DelayedCall& DelayedCall::operator=(DelayedCall&& other) noexcept {
    if (this != &other) {
        // The held call is killed first; once its handle is overwritten, nothing here could drop
        // it.
        reset();
        engine_ = std::exchange(other.engine_, {});
        call_ = std::exchange(other.call_, {});
    }
    return *this;
}

void DelayedCall::reset() {
    TweenEngine* engine = engine_.get();
    // Both members are emptied before kill(), which may destroy the callback and whatever it
    // captured; code run from there finds this handle already empty.
    const TweenHandle call = std::exchange(call_, {});
    engine_.reset();
    if (engine && call.id != 0) engine->kill(call);
}

bool DelayedCall::pending() const {
    TweenEngine* engine = engine_.get();
    // The engine retires a call before running it, so this is already false inside the callback.
    return engine && engine->isActive(call_);
}

}  // namespace engine
