// The window's game clock: game time moves by exactly one step per update, as on the virtual
// clock, so that per-frame rules run alike on any machine; the wall clock is the OS's.
#pragma once

#include <cstdint>

#include "core/Clock.hpp"

namespace engine {

class SteppedClock final : public Clock {
public:
    double nowSeconds() const override { return base_ + static_cast<double>(frames_) * frameSeconds_; }
    std::int64_t wallSeconds() const override;
    void onFrame(double frameSeconds) override {
        if (frameSeconds != frameSeconds_) {
            base_ = nowSeconds();
            frames_ = 0;
            frameSeconds_ = frameSeconds;
        }
        ++frames_;
    }

private:
    double base_ = 0.0;
    std::int64_t frames_ = 0;
    double frameSeconds_ = 0.0;
};

}  // namespace engine
