// The log watch of every test program: a fault line fails the test that caused it unless the test
// declared it; a declared line that never comes fails too; ordinary lines pass.
#include "tests/support/LogWatch.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"

namespace {

TEST(LogWatch, each_kind_of_fault_line_fails_the_test_that_caused_it) {
    for (const auto& start : testsupport::faultLinePatterns()) {
        EXPECT_NONFATAL_FAILURE(engine::Log::line("a " + start + " line"), "unexpected log line: a " + start + " line");
    }
}

TEST(LogWatch, a_declared_line_passes_and_a_declared_line_that_never_came_fails_the_test) {
    testsupport::expectLogLine("[CLIP] no clip class \"Ghost\"");
    engine::Log::line("[CLIP] no clip class \"Ghost\"");
    engine::Log::line("[CLIP] no clip class \"Ghost\"");
    testsupport::expectLogLine("No se encontró bitmap para esta imagen: never_asked");
    EXPECT_NONFATAL_FAILURE(testsupport::checkExpectedLogLines(), "never_asked\"; none came");
    // Checked and forgotten: the same fault line now fails again.
    EXPECT_NONFATAL_FAILURE(engine::Log::line("[CLIP] no clip class \"Ghost\""), "unexpected log line");
}

TEST(LogWatch, ordinary_lines_and_declared_ordinary_lines_pass) {
    testsupport::expectLogLine("home screen shown");
    engine::Log::line("[ERROR] Assets: a file that a test broke on purpose");
    engine::Log::line("home screen shown");
}

}  // namespace
