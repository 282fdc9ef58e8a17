/*
 * Runs a test body in a forked child, gathers what it writes through a pipe, and plants SQLite
 * hooks that kill the process in the middle of a save. The hooks share one target and one counter,
 * and arming either starts the count again. Armed inside the child, they touch only its own copy
 * of the connection and the counters. The parent meanwhile reads until the pipe closes or the time
 * limit passes, then reaps the child.
 */
#include "tests/game/support/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "src/com/components/database/TWDataBase.hpp"

namespace testsupport {

std::string inChild(const std::function<void(int report)>& body) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "no pipe";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        body(fds[1]);
        // _exit skips exit handlers and static destructors, so the child does not run the test
        // program's shutdown a second time.
        _exit(0);
    }
    // While the parent held this write end open, read would not report end of file after the
    // child's death.
    close(fds[1]);
    std::string all;
    char buffer[256];
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(childLimitSeconds);
    bool ended = false;
    for (;;) {
        // The remaining time is worked out anew each round, so interrupted calls and small writes
        // do not stretch the limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd ready{fds[0], POLLIN, 0};
        const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended = true;  // the child has closed its end: it is gone
            break;
        }
        all.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (!ended) {
        kill(pid, SIGKILL);
        ADD_FAILURE() << "the child process did not end within " << childLimitSeconds << " s; it was killed";
    }
    int status = 0;
    waitpid(pid, &status, 0);
    while (!all.empty() && all.back() == '\n') all.pop_back();
    // "a\nb\n" has lost its last newline by now, so the cut after the remaining one returns "b".
    auto newline = all.rfind('\n');
    return newline == std::string::npos ? all : all.substr(newline + 1);
}

namespace {
int target = 0, seen = 0;
}  // namespace

void killAtCommit(int n) {
    target = n;
    seen = 0;
    sqlite3_commit_hook(
        brellmoor::TWDataBase::getInstance().connection().handle(),
        [](void*) -> int {
            // With a target of 2 the first commit returns 0 and goes through, and the second dies
            // here. SIGKILL cannot be caught, so no rollback or cleanup code runs.
            if (++seen == target) raise(SIGKILL);
            return 0;
        },
        nullptr);
}

void killAtRowChange(int n) {
    target = n;
    seen = 0;
    sqlite3_update_hook(
        brellmoor::TWDataBase::getInstance().connection().handle(),
        [](void*, int, const char*, const char*, sqlite3_int64) {
            if (++seen == target) raise(SIGKILL);
        },
        nullptr);
}

void armKill(const SaveKillPoint& point) {
    if (point.rowChange > 0) killAtRowChange(point.rowChange);
    if (point.commit > 0) killAtCommit(point.commit);
}

}  // namespace testsupport
