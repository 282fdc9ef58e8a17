// A program started by a test or a benchmark.
#include "engine/testing/ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine::testing {

// Starts a program with fork and exec, then follows it through its pid until it has been reaped.
// running() is the one place that collects the exit status; wait() polls it, stop() builds on
// both, and the destructor calls stop(), so leaving the scope can block for the grace time plus
// the five seconds after SIGKILL. Once `reaped_` is set no signal is sent, since the system may
// give the pid to another process.
ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
                           const std::string& outputFile, int keepFd) {
    if (argv.empty()) return;
    // Everything the child needs is made before fork: only async-signal-safe calls after it.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // Inherited entries that `environment` names are left out here; the next loop adds them
        // back unless the value is empty, which is how a variable gets unset.
        if (!environment.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        if (!value.empty()) env.push_back(name + "=" + value);
    std::vector<char*> envp;
    // Pointers are taken only once `env` is complete: a later push_back could move the strings.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string out = outputFile.empty() ? "/dev/null" : outputFile;
    pid_ = fork();
    if (pid_ != 0) return;
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        if (fd != keepFd) close(fd);
    }
    // A new process group, so that a signal to the test does not reach the child first.
    setpgid(0, 0);
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    execvpe(args[0], args.data(), envp.data());
    // Reached only when exec fails: the parent sees exit code 127, and _exit skips the exit
    // handlers and stream buffers copied from it.
    _exit(127);
}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::running() {
    if (pid_ <= 0 || reaped_) return false;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0) return true;
    reaped_ = true;
    // A death by signal and a failed waitpid both leave -1.
    exitCode_ = r == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
}

double ChildProcess::cpuSeconds() const {
    if (pid_ <= 0 || reaped_) return -1.0;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The command name may hold spaces: the fields are counted after its closing bracket.
    auto close = text.rfind(')');
    if (close == std::string::npos) return -1.0;
    // Skips the bracket and the space to land on field 3; fields 14 and 15 are user and system
    // time in clock ticks, so 150 + 50 at 100 ticks a second is 2.0.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoull(field);
        if (i == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int ChildProcess::wait(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running()) {
        if (std::chrono::steady_clock::now() >= until) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return exitCode_;
}

void ChildProcess::stop(double graceSeconds) {
    if (!running()) return;
    kill(pid_, SIGTERM);
    // wait() gives -1 for a timeout and for a death by signal alike; running() tells them apart,
    // so a child that SIGTERM ended gets no SIGKILL.
    if (wait(graceSeconds) == -1 && running()) {
        kill(pid_, SIGKILL);
        wait(5.0);
    }
}

bool ChildProcess::onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace engine::testing
