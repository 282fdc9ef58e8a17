// The values a tween is described with: end values by property or field, options, a handle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.hpp"

namespace engine {

// A property of a Tweenable and the value to move it to ("autoAlpha" moves "alpha" and sets
// "visible" to 0 while alpha is 0, to 1 while it is above 0).
struct PropertyEnd {
    std::string name;
    double value;
};

// A numeric field of a plain record and the value to move it to. A whole-number field takes
// the moving value with its fraction dropped toward zero.
struct FieldEnd {
    FieldEnd(double* field, double end) : doubleField(field), value(end) {}
    FieldEnd(int* field, double end) : intField(field), value(end) {}
    double* doubleField = nullptr;
    int* intField = nullptr;
    double value;
};

struct TweenOptions {
    // A tween that names no easing uses the quadratic ease-out.
    EaseFunction ease = Ease::defaultEase;
    // Seconds before the tween starts (reads its start values, takes over properties).
    double delay = 0.0;
    // After the last update; never called for a tween that is killed or fully taken over.
    std::function<void()> onComplete = {};
    // After every update that moved the values.
    std::function<void()> onUpdate = {};
    // Takes its properties from the target's other tweens when it is made, also from those
    // still waiting for their delay, instead of when it starts.
    bool overwrite = false;
};

// Names one tween or delayed call for Tween::kill and Tween::isActive; 0 names none.
struct TweenHandle {
    std::uint64_t id = 0;
    bool operator==(const TweenHandle&) const = default;
};

}  // namespace engine
