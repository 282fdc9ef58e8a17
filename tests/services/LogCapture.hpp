// Collects the debug log lines written while it lives, and keeps them off stderr.
#pragma once

#include <string>
#include <vector>

#include "core/Log.hpp"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        engine::Log::setStderr(false);
        id_ = engine::Log::addSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        engine::Log::removeSink(id_);
        engine::Log::setStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    int id_ = 0;
};

}  // namespace testsupport
