// The game's time source: real in the window, virtual in tests and headless runs.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started; never goes backwards.
    virtual double nowSeconds() const = 0;
    // The wall clock, whole seconds since 1970.
    virtual std::int64_t wallSeconds() const = 0;
    // Called by the frame loop once per frame; a virtual clock moves by exactly one frame.
    virtual void onFrame(double frameSeconds) = 0;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t wallStart = 1'700'000'000) : wallStart_(wallStart) {}
    double nowSeconds() const override { return now_; }
    std::int64_t wallSeconds() const override { return wallStart_ + static_cast<std::int64_t>(now_); }
    void onFrame(double frameSeconds) override { now_ += frameSeconds; }
    void advance(double seconds) { now_ += seconds; }
    // Sets the wall clock so that it reads `seconds` now.
    void setWallSeconds(std::int64_t seconds) { wallStart_ = seconds - static_cast<std::int64_t>(now_); }

private:
    double now_ = 0.0;
    std::int64_t wallStart_;
};

class RealClock final : public Clock {
public:
    RealClock();
    double nowSeconds() const override;
    std::int64_t wallSeconds() const override;
    void onFrame(double) override {}

private:
    std::int64_t startNanos_;
};

}  // namespace engine
