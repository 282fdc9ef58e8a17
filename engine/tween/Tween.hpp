// Tween: the static front door to the current Ticker's tweens and delayed calls.
#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/tween/TweenSpec.hpp"
#include "engine/tween/Tweenable.hpp"

namespace engine {

// Examples:
//   Tween::to(sprite, 0.5, {{"x", 10.0}, {"autoAlpha", 0.0}}, {.ease = Ease::strongOut});
//   Tween::to(&box, 0.5, {{&box.x, 40.0}, {&box.h, 120}}, {.onUpdate = [&] { place(box); }});
//   Tween::delayedCall(0.0, [] { ... });   // next frame at the earliest
// The rules (start, take-over, zero length, callbacks) are TweenEngine's.
//
// Targets are keyed by address: an object that may be tweened calls Tween::killTweensOf(this)
// in its destructor, so no tween outlives its target. Keys given as pointers to a Tweenable
// type are taken at their Tweenable part, the same address `to(Tweenable&)` uses.
class Tween {
public:
    static TweenHandle to(Tweenable& target, double seconds, std::initializer_list<PropertyEnd> ends,
                          TweenOptions options = {});
    static TweenHandle to(Tweenable& target, double seconds, const std::vector<PropertyEnd>& ends,
                          TweenOptions options = {});
    // Moves from the given values to the ones the target has now; the given values are set at once.
    static TweenHandle from(Tweenable& target, double seconds, std::initializer_list<PropertyEnd> starts,
                            TweenOptions options = {});
    static TweenHandle from(Tweenable& target, double seconds, const std::vector<PropertyEnd>& starts,
                            TweenOptions options = {});

    // Fields of a plain record; `key` names the record for take-over and killTweensOf.
    template <class T>
    static TweenHandle to(const T* key, double seconds, std::initializer_list<FieldEnd> ends,
                          TweenOptions options = {}) {
        return toFields(keyOf(key), seconds, std::vector<FieldEnd>(ends), std::move(options));
    }
    template <class T>
    static TweenHandle to(const T* key, double seconds, const std::vector<FieldEnd>& ends, TweenOptions options = {}) {
        return toFields(keyOf(key), seconds, ends, std::move(options));
    }
    template <class T>
    static TweenHandle from(const T* key, double seconds, std::initializer_list<FieldEnd> starts,
                            TweenOptions options = {}) {
        return fromFields(keyOf(key), seconds, std::vector<FieldEnd>(starts), std::move(options));
    }
    template <class T>
    static TweenHandle from(const T* key, double seconds, const std::vector<FieldEnd>& starts,
                            TweenOptions options = {}) {
        return fromFields(keyOf(key), seconds, starts, std::move(options));
    }

    // Runs `fn` after `seconds`, on a later frame even for 0; never inside this call. The call
    // belongs to the ticker: a call that reaches an object is an engine::DelayedCall instead,
    // held by that object, so that it goes with it.
    static TweenHandle delayedCall(double seconds, std::function<void()> fn);

    // Ends every tween of the target without callbacks; safe from inside any callback and for
    // a target with no tweens.
    template <class T>
    static void killTweensOf(const T* key) {
        killKey(keyOf(key));
    }
    template <class T>
    static bool isTweening(const T* key) {
        return isTweeningKey(keyOf(key));
    }
    static void kill(TweenHandle handle);
    static bool isActive(TweenHandle handle);
    static void killAll();

    template <class T>
    static const void* keyOf(const T* key) {
        if constexpr (std::is_base_of_v<Tweenable, T>) {
            return static_cast<const void*>(static_cast<const Tweenable*>(key));
        } else {
            return static_cast<const void*>(key);
        }
    }

private:
    static TweenHandle toFields(const void* key, double seconds, const std::vector<FieldEnd>& ends,
                                TweenOptions options);
    static TweenHandle fromFields(const void* key, double seconds, const std::vector<FieldEnd>& starts,
                                  TweenOptions options);
    static void killKey(const void* key);
    static bool isTweeningKey(const void* key);
};

}  // namespace engine
