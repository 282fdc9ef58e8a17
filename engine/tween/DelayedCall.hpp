// DelayedCall: a delayed call held by its owner; it is dropped, never made, when the handle goes.
#pragma once

#include <functional>

#include "engine/core/WeakRef.hpp"
#include "engine/tween/TweenSpec.hpp"

namespace engine {

class TweenEngine;

// The owner keeps it as a member (several in a DelayedCalls), so a call that reaches the owner
// never runs after it: `later_ = engine::DelayedCall(0.5, [this] { view->show(); });`.
// The call runs by the current Ticker's rules (on a later frame, never inside the call that makes
// it). Assigning another call drops the one held; a handle that outlives its Ticker does nothing.
class DelayedCall {
public:
    DelayedCall() = default;
    // Runs `fn` after `seconds` on the current Ticker.
    DelayedCall(double seconds, std::function<void()> fn);
    DelayedCall(TweenEngine& engine, double seconds, std::function<void()> fn);
    ~DelayedCall() { reset(); }
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;
    DelayedCall(DelayedCall&& other) noexcept;
    DelayedCall& operator=(DelayedCall&& other) noexcept;

    // Drops the call now; nothing once it has run.
    void reset();
    // Made and neither run nor dropped yet.
    bool pending() const;

private:
    WeakRef<TweenEngine> engine_;
    TweenHandle call_;
};

}  // namespace engine
