// WavFile: writes mono 16-bit PCM samples as a .wav file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

class WavFile {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    static void write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace soundgen
