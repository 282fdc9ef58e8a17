#include "game/support/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "com/components/database/TWDataBase.hpp"

namespace testsupport {

std::string inChild(const std::function<void(int report)>& body) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "no pipe";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        body(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string all;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    while (!all.empty() && all.back() == '\n') all.pop_back();
    auto newline = all.rfind('\n');
    return newline == std::string::npos ? all : all.substr(newline + 1);
}

namespace {
int target = 0, seen = 0;
}  // namespace

void killAtCommit(int n) {
    target = n;
    seen = 0;
    sqlite3_commit_hook(brellmoor::TWDataBase::getInstance().connection().handle(), [](void*) -> int {
        if (++seen == target) raise(SIGKILL);
        return 0;
    }, nullptr);
}

void killAtRowChange(int n) {
    target = n;
    seen = 0;
    sqlite3_update_hook(brellmoor::TWDataBase::getInstance().connection().handle(),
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
