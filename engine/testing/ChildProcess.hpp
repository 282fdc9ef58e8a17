// A program started by a test or a benchmark (the game in a window, an X server): its pid,
// the CPU it has used, waiting for it and stopping it. The child is stopped when this goes.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace engine::testing {

class ChildProcess {
public:
    // Runs `argv[0]` (looked up on PATH) with `argv`, the environment changed by `environment`
    // (an empty value unsets the variable), output to `outputFile` (none: /dev/null).
    // `keepFd`: a descriptor the child inherits (-1: none). running() is false when it failed.
    ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment = {},
                 const std::string& outputFile = {}, int keepFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // Seconds of CPU (user and system) the child has used so far; -1 when it is gone.
    double cpuSeconds() const;
    // Waits up to `seconds` for the child to end; its exit code, or -1 when it did not end
    // (or was killed by a signal).
    int wait(double seconds);
    // SIGTERM, then SIGKILL when it does not end within `graceSeconds`.
    void stop(double graceSeconds = 3.0);

    // True when `program` is an executable file on PATH.
    static bool onPath(const std::string& program);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int exitCode_ = -1;
};

}  // namespace engine::testing
