// A private X server for window tests and benchmarks.
#include "engine/testing/XvfbServer.hpp"

#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace engine::testing {

// Starts the server with the write end of a pipe and reads the display number from the other end,
// for up to 20 seconds. `display_` is set only when a whole line has arrived, so it doubles as the
// sign of success; every other way out leaves `error_` set.
XvfbServer::XvfbServer(const std::string& screen) {
    if (!ChildProcess::onPath("Xvfb")) {
        error_ = "Xvfb is not installed (Debian package xvfb)";
        return;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        error_ = "cannot make a pipe for Xvfb";
        return;
    }
    server_ =
        std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]),
                                                                "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                                       std::map<std::string, std::string>{}, std::string{}, ends[1]);
    // With the parent's copy closed, a server that exits leaves the pipe without a writer, so
    // read() returns 0 and the loop stops.
    close(ends[1]);
    // The server writes its display number and a newline once it accepts clients.
    std::string number;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{ends[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) {
            // Nothing to read within 200 ms: go on waiting only while the server lives.
            if (!server_->running()) break;
            continue;
        }
        char c = 0;
        if (read(ends[0], &c, 1) != 1) break;
        if (c == '\n') {
            if (!number.empty()) display_ = ":" + number;
            break;
        }
        number += c;
    }
    close(ends[0]);
    if (display_.empty()) {
        error_ = "Xvfb did not start";
        server_->stop();
    }
}

XvfbServer::~XvfbServer() {
    // Null when the constructor gave up before starting the server.
    if (server_) server_->stop();
}

}  // namespace engine::testing
