// Writes small PCM WAV files for the sound tests: 16-bit mono at 44100 Hz, a quiet square wave.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::string wavBytes(int milliseconds, int rate = 44100) {
    // The product is taken in 64 bits, as 44100 * 60000 is already too large for 32-bit int; 10 ms
    // gives 441 samples.
    std::uint32_t samples = static_cast<std::uint32_t>(static_cast<std::int64_t>(rate) * milliseconds / 1000);
    std::uint32_t dataBytes = samples * 2;
    std::string out;
    // WAV numbers are little-endian, so bytes are shifted out lowest first, whatever the machine's
    // own order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size counts what follows it: 4 + 24 + 8 header bytes and the samples.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    // The sign flips every 50 samples, so 44100 Hz gives a 441 Hz tone.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
    return out;
}

inline std::string writeWav(const std::string& path, int milliseconds) {
    std::ofstream(path, std::ios::binary) << wavBytes(milliseconds);
    return path;
}

}  // namespace testsupport
