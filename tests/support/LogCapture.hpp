// Collects the debug log lines written while it lives, and keeps them off stderr (or lets them through).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"

namespace testsupport {

class LogCapture {
public:
    // A test that causes log lines keeps them off stderr; a fixture that collects every line of its
    // test lets them through, so that a failing test's output still shows them.
    enum class Stderr { off, through };

    explicit LogCapture(Stderr stderrLines = Stderr::off) : stderrOff_(stderrLines == Stderr::off) {
        if (stderrOff_) engine::Log::setStderr(false);
        id_ = engine::Log::addSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        engine::Log::removeSink(id_);
        if (stderrOff_) engine::Log::setStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Some line holds `text`.
    bool has(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;

private:
    bool stderrOff_;
    int id_ = 0;
};

}  // namespace testsupport
