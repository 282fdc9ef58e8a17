// The window's game clock: game time moves by exactly one step per update, as on the virtual
// clock, so that per-frame rules run alike on any machine; the wall clock is the OS's.
#pragma once

#include <cstdint>

#include "engine/core/Clock.hpp"

namespace engine {

class SteppedClock final : public FrameCountingClock {
public:
    std::int64_t wallSeconds() const override;
    std::int64_t wallMilliseconds() const override;
};

}  // namespace engine
