// The game's time source: real in the window, virtual in tests and headless runs.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started; never goes backwards.
    virtual double nowSeconds() const = 0;
    // The wall clock, whole seconds since 1970 (the second under way).
    virtual std::int64_t wallSeconds() const = 0;
    // The wall clock, milliseconds since 1970: for times that round to the nearest second.
    virtual std::int64_t wallMilliseconds() const = 0;
    // Called by the frame loop once per frame; a virtual clock moves by exactly one frame.
    virtual void onFrame(double frameSeconds) = 0;
};

// Game time that moves by exactly one frame per frame. Frames are counted, not added up, so the
// time never drifts from frames x frame length.
class FrameCountingClock : public Clock {
public:
    double nowSeconds() const override { return base_ + static_cast<double>(frames_) * frameSeconds_; }
    void onFrame(double frameSeconds) override {
        if (frameSeconds != frameSeconds_) {
            base_ = nowSeconds();
            frames_ = 0;
            frameSeconds_ = frameSeconds;
        }
        ++frames_;
    }

protected:
    void skip(double seconds) { base_ += seconds; }

private:
    double base_ = 0.0;
    std::int64_t frames_ = 0;
    double frameSeconds_ = 0.0;
};

class VirtualClock final : public FrameCountingClock {
public:
    explicit VirtualClock(std::int64_t wallStart = 1'700'000'000) : wallStart_(wallStart) {}
    std::int64_t wallSeconds() const override { return wallStart_ + wholeSeconds(); }
    std::int64_t wallMilliseconds() const override {
        return wallStart_ * 1000 + static_cast<std::int64_t>(nowSeconds() * 1000.0 + 1e-6);
    }
    void advance(double seconds) { skip(seconds); }
    // Sets the wall clock so that it reads `seconds` now.
    void setWallSeconds(std::int64_t seconds) { wallStart_ = seconds - wholeSeconds(); }

private:
    // A moment within a nanosecond below a whole second counts as that second.
    std::int64_t wholeSeconds() const { return static_cast<std::int64_t>(nowSeconds() + 1e-9); }

    std::int64_t wallStart_;
};

class RealClock final : public Clock {
public:
    RealClock();
    double nowSeconds() const override;
    std::int64_t wallSeconds() const override;
    std::int64_t wallMilliseconds() const override;
    void onFrame(double) override {}

private:
    std::int64_t startNanos_;
};

}  // namespace engine
