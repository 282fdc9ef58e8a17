// A private X server (Xvfb) for window tests and benchmarks: started on a free display number
// that the server picks itself (-displayfd), so that tests running side by side never share one;
// stopped when this goes.
#pragma once

#include <memory>
#include <string>

#include "engine/testing/ChildProcess.hpp"

namespace engine::testing {

class XvfbServer {
public:
    // `screen`: WIDTHxHEIGHTxDEPTH.
    explicit XvfbServer(const std::string& screen = "800x1400x24");
    ~XvfbServer();

    bool running() const { return !display_.empty(); }
    // ":N" once running.
    const std::string& display() const { return display_; }
    // Why it is not running.
    const std::string& error() const { return error_; }
    ChildProcess& process() { return *server_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
    std::string error_;
};

}  // namespace engine::testing
