// The record of what the sound layer does (loads, starts, stops, volumes), for tests and silent runs.
//
// While running silent (SDL's dummy driver, as under CTest) every step is kept in memory, so a test
// can see what would have been heard. Setting BRELLMOOR_SOUND_JOURNAL to a file path, or calling
// setFile, also appends every line to that file, audible or not (a windowed run with a null sink).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class SoundJournal {
public:
    struct Entry {
        double time;       // game time, seconds
        std::string what;  // "load", "start", "stop", "volume", "end", "refused"
        std::string name;  // the file's name without folder and extension
        double position;   // ms, for "start"
        double volume;     // for "start" and "volume"
    };

    static void record(const std::string& what, const std::string& path, double position = 0.0, double volume = 0.0);
    // "start click3_sound 0 0.2", "stop click3_sound", "volume SOUNDTRACK 0.15", "load win_sound".
    static std::vector<std::string> lines();
    static const std::vector<Entry>& entries();
    static void clear();
    static bool setFile(const std::string& path);

    // The oldest half is dropped beyond this many entries, so a long silent run stays small.
    static constexpr std::size_t maxEntries = 20000;
};

}  // namespace engine
