// One case of this test program run as a fresh program (fork and exec, as the kill run starts each cut),
// for a test that kills a game part-way: never a fork of the test process, which has other threads (a fork
// copies a lock another thread holds, and the child can wait on it for ever).
//
// The parent test calls run() with the case's name and the values the case needs. The case is a test of the
// same suite that starts with `if (!ChildCase::isChild()) GTEST_SKIP() << "...";`, reads its values with
// value() or number(), reports lines with report() and ends by killing itself (or, where the parent allows
// it, by running to its end).
#pragma once

#include <map>
#include <string>

namespace testsupport {

class ChildCase {
public:
    // A child still running after this is stopped, and the test fails.
    static constexpr double limitSeconds = 120;
    // How the case may end: only by its kill, or also by running to its end (a kill that may come too late).
    enum class Ending { byItsKill, byItsKillOrItsEnd };

    // Runs test `name` ("Suite.case") of this program in a fresh program with `values` handed over, and waits
    // for it to end. Returns the last line the case reported ("" when none). The test fails when the child
    // does not start, does not end within limitSeconds, or exits where only its kill may end it.
    static std::string run(const std::string& name, const std::map<std::string, std::string>& values = {},
                           Ending ending = Ending::byItsKill);

    // In the case: true when this program was started by run() for the running test.
    static bool isChild();
    // In the case: the value handed over under `key` ("" when none), or read as a whole number (0 when none).
    static std::string value(const std::string& key);
    static int number(const std::string& key);
    // In the case: one line for the parent, written at once, so that it stands when the child is killed next.
    static void report(const std::string& line);
};

}  // namespace testsupport
