// The debug log: one line per event to stderr, a file and test capture.
#include "engine/core/Log.hpp"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/core/RegularFile.hpp"

namespace engine {

namespace {
struct LogState {
    bool toStderr = true;
    std::unique_ptr<std::ofstream> file;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
};

LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::line(std::string_view text) {
    auto& s = state();
    if (s.toStderr) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        *s.file << text << '\n';
        s.file->flush();
    }
    // Copy so a sink may remove itself while being told.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(text);
}

bool Log::setFile(const std::string& path) {
    auto& s = state();
    s.file.reset();
    if (path.empty()) return true;
    // Only a regular file: a FIFO with no reader would hold the app before its first frame.
    std::string why;
    int checked = RegularFile::openForAppend(path, why);
    if (checked < 0) return false;
    ::close(checked);
    auto f = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*f) return false;
    s.file = std::move(f);
    return true;
}

void Log::setStderr(bool enabled) { state().toStderr = enabled; }

int Log::addSink(Sink sink) {
    auto& s = state();
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) { state().sinks.erase(id); }

}  // namespace engine
