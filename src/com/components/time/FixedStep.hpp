// Counts the whole steps of a fixed length that game time has passed through since the last
// count, so per-step factors apply at the same rate whatever the display's frame rate.
#pragma once

#include <cmath>

namespace brellmoor {

class FixedStep {
public:
    explicit FixedStep(double stepSeconds) : step_(stepSeconds) {}

    // Counting starts again from `now`.
    void restart(double now) { last_ = now; }
    // The steps completed between the last count (or restart) and `now`; the remainder carries over.
    int steps(double now) {
        const int whole = static_cast<int>(std::floor((now - last_) / step_ + 1e-6));
        if (whole <= 0) return 0;
        last_ += whole * step_;
        return whole;
    }

private:
    double step_;
    double last_ = 0;
};

}  // namespace brellmoor
