// Synth: renders a SoundScript to mono 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/SoundScript.hpp"

namespace soundgen {

class Synth {
public:
    static constexpr int sampleRate = 44100;
    // Same script, same samples: the noise comes from a fixed shift register, nothing random.
    static std::vector<std::int16_t> render(const SoundScript& script);
};

}  // namespace soundgen
