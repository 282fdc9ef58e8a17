// The child cases: a case run as a fresh program gets the values handed to it and its report comes
// back; a case that exits instead of ending by its kill fails the test that ran it.
#include "tests/support/ChildCase.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <string>

namespace {

using testsupport::ChildCase;

// The program's own command line, its arguments joined by spaces.
std::string commandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    for (char& c : text)
        if (c == '\0') c = ' ';
    return text;
}

TEST(ChildCase, the_case_runs_as_a_fresh_program_with_the_values_handed_over_and_its_last_report_comes_back) {
    EXPECT_FALSE(ChildCase::isChild());
    EXPECT_EQ(ChildCase::run("ChildCase.a_case_that_reports", {{"word", "thunder"}, {"number", "-7"}}),
              "thunder -7 started for this case alone");
}

TEST(ChildCase, a_case_that_exits_instead_of_ending_by_its_kill_fails_the_test_that_ran_it) {
    EXPECT_NONFATAL_FAILURE(ChildCase::run("ChildCase.a_case_that_exits"), "instead of ending by its kill");
}

TEST(ChildCase, a_case_that_reports) {
    if (!ChildCase::isChild()) GTEST_SKIP() << "runs only as a child of ChildCase.the_case_runs_as_a_fresh_program_...";
    ChildCase::report("first");
    const bool alone = commandLine().find("--gtest_filter=ChildCase.a_case_that_reports") != std::string::npos;
    ChildCase::report(ChildCase::value("word") + " " + std::to_string(ChildCase::number("number")) +
                      (alone ? " started for this case alone" : " a copy of the parent"));
    raise(SIGKILL);
}

TEST(ChildCase, a_case_that_exits) {
    if (!ChildCase::isChild()) GTEST_SKIP() << "runs only as a child of ChildCase.a_case_that_exits_instead_...";
}

}  // namespace
