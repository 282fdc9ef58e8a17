// The debug log: one line per event, to stderr and optionally to a file; tests can capture it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void line(std::string_view text);
    // Also append every line to this file (empty path: stop writing to a file); false when it
    // cannot be opened or is not a regular file.
    static bool setFile(const std::string& path);
    static void setStderr(bool enabled);
    // Extra hearer of every line (tests); returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
};

}  // namespace engine
