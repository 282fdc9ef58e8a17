// One power of the score overlay's strip: its picture, passed at half opacity, or locked.
#pragma once

#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class BadgeImage : public View {
public:
    // Power `n` (1 to 11): "badge-<n>" as state 0, "badge-locked" as state 1, locked at first.
    explicit BadgeImage(int n);

    // The current power: its picture, fully opaque.
    void active();
    // A power already passed: its picture at half opacity.
    void inactive();
    // A power not reached yet: the lock, fully opaque.
    void locked();

    int power() const { return power_; }
    AButtonState& button() const { return *button_; }

private:
    int power_;
    AButtonState* button_ = nullptr;
};

}  // namespace brellmoor
