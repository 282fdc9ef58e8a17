// ChildCase: the fresh program, the values handed to it in its environment, and the file it reports to.
#include "tests/support/ChildCase.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/testing/ChildProcess.hpp"
#include "tests/support/ReadFile.hpp"
#include "tests/support/TempFolder.hpp"

namespace testsupport {

namespace {

// The case the child runs, the file it reports to, and the start of each handed value's variable.
constexpr const char* caseVariable = "BRELLMOOR_CHILD_CASE";
constexpr const char* reportVariable = "BRELLMOOR_CHILD_REPORT";
constexpr const char* valuePrefix = "BRELLMOOR_CHILD_VALUE_";

std::string runningTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : "";
}

std::string lastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const auto newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

}  // namespace

std::string ChildCase::run(const std::string& name, const std::map<std::string, std::string>& values, Ending ending) {
    // The child's report, its output and its own temp folders go with this run, also those of a child that
    // is killed.
    const TempFolder scratch("child");
    const std::filesystem::path report = scratch.path() / "report.txt";
    const std::filesystem::path output = scratch.path() / "output.txt";
    std::map<std::string, std::string> environment{
        {caseVariable, name}, {reportVariable, report.string()}, {"TMPDIR", scratch.path().string()}};
    for (const auto& [key, value] : values) environment[valuePrefix + key] = value;
    engine::testing::ChildProcess child(
        {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + name}, environment,
        output.string());
    if (child.pid() <= 0) {
        ADD_FAILURE() << name << ": the child did not start";
        return "";
    }
    const int exitCode = child.wait(limitSeconds);
    if (child.running()) {
        child.stop();
        ADD_FAILURE() << name << ": the child did not end within " << limitSeconds << " s; it was stopped\n"
                      << readFile(output);
    } else if (exitCode >= 0 && ending == Ending::byItsKill) {
        ADD_FAILURE() << name << ": the child exited (code " << exitCode << ") instead of ending by its kill\n"
                      << readFile(output);
    }
    return lastLine(readFile(report));
}

bool ChildCase::isChild() {
    const char* name = std::getenv(caseVariable);
    return name && runningTest() == name;
}

std::string ChildCase::value(const std::string& key) {
    const char* text = std::getenv((valuePrefix + key).c_str());
    return text ? text : "";
}

int ChildCase::number(const std::string& key) { return std::atoi(value(key).c_str()); }

void ChildCase::report(const std::string& line) {
    const char* path = std::getenv(reportVariable);
    if (!path) return;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    const std::string text = line + "\n";
    (void)!::write(fd, text.data(), text.size());
    ::close(fd);
}

}  // namespace testsupport
