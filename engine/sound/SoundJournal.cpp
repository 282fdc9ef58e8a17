// SoundJournal: the in-memory record while silent, and the optional file copy.
#include "engine/sound/SoundJournal.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/sound/AudioDevice.hpp"
#include "engine/time/Ticker.hpp"

namespace engine {

namespace {
// Keeps one process-wide record of sound events, in memory while silent and in a text file when
// one is set. record() finds the shared state, settles once whether the environment names a file,
// then writes to whichever of the two sinks is active. lines() renders the stored entries in the
// file's format, but without the leading time.
struct JournalState {
    std::vector<SoundJournal::Entry> entries;
    std::ofstream file;
    bool fileChecked = false;
};

JournalState& state() {
    static JournalState s;
    return s;
}

std::string format(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string lineOf(const SoundJournal::Entry& e) {
    std::string line = e.what + " " + e.name;
    if (e.what == "start") line += " " + format(e.position) + " " + format(e.volume);
    if (e.what == "volume") line += " " + format(e.volume);
    return line;
}
}  // namespace

void SoundJournal::record(const std::string& what, const std::string& path, double position, double volume) {
    auto& s = state();
    // The environment is looked at once, on the first record; an earlier setFile() call, even with
    // an empty path, takes precedence over it.
    if (!s.fileChecked) {
        s.fileChecked = true;
        if (const char* env = std::getenv("BRELLMOOR_SOUND_JOURNAL"); env && *env) setFile(env);
    }
    if (!AudioDevice::isSilent() && !s.file.is_open()) return;
    Entry entry{Ticker::current().now(), what, std::filesystem::path(path).stem().string(), position, volume};
    if (s.file.is_open()) {
        s.file << format(entry.time) << " " << lineOf(entry) << "\n";
        // Flushed line by line, so the file is complete up to the last event if the program dies.
        s.file.flush();
    }
    if (!AudioDevice::isSilent()) return;
    // At 20000 entries the first 10000 go in one erase, so the cost of shifting the rest is paid
    // rarely.
    if (s.entries.size() >= maxEntries) s.entries.erase(s.entries.begin(), s.entries.begin() + maxEntries / 2);
    s.entries.push_back(std::move(entry));
}

std::vector<std::string> SoundJournal::lines() {
    std::vector<std::string> out;
    for (const auto& e : state().entries) out.push_back(lineOf(e));
    return out;
}

const std::vector<SoundJournal::Entry>& SoundJournal::entries() { return state().entries; }

void SoundJournal::clear() { state().entries.clear(); }

// An empty path just closes the current file and counts as success.
bool SoundJournal::setFile(const std::string& path) {
    auto& s = state();
    s.fileChecked = true;
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

}  // namespace engine
