// The debug log: lines to a file and to test sinks, and a file that cannot be opened.
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ReadFile.hpp"
#include "tests/support/TempFolder.hpp"

namespace engine {
namespace {

using testsupport::readFile;

// Checks that a log line goes to the open file and to the sinks registered at that moment, and
// that unsuitable paths are refused. A sink is removed by the id it got when added, and the file
// hears lines on its own: the third event reaches it after the sink has gone.
TEST(Log, each_line_reaches_the_file_and_every_sink_until_removed) {
    testsupport::TempFolder dir("log");
    const auto path = dir.path() / "debug.log";
    ASSERT_TRUE(Log::setFile(path.string()));
    std::vector<std::string> heard;
    const int id = Log::addSink([&](std::string_view text) { heard.emplace_back(text); });
    Log::line("first event");
    Log::line("second event");
    Log::removeSink(id);
    Log::line("third event");
    ASSERT_TRUE(Log::setFile(""));
    Log::line("not in the file");
    EXPECT_EQ(heard, (std::vector<std::string>{"first event", "second event"}));
    EXPECT_EQ(readFile(path), "first event\nsecond event\nthird event\n");
}

TEST(Log, a_sink_may_remove_itself_while_it_hears_a_line) {
    int calls = 0;
    int id = 0;
    // The lambda holds id by reference, because the value is only assigned once addSink() has
    // returned.
    id = Log::addSink([&](std::string_view) {
        ++calls;
        Log::removeSink(id);
    });
    Log::line("once");
    Log::line("twice");
    EXPECT_EQ(calls, 1);
}

// Opening a fifo for writing normally waits for a reader, so a refusal must not depend on a plain
// blocking open.
TEST(Log, a_file_that_cannot_be_opened_or_is_not_a_regular_file_is_refused_at_once) {
    testsupport::TempFolder folder("log");
    const std::string fifo = folder.file("fifo.log");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/nonexistent-folder/brellmoor.log"), fifo, folder.path().string()})
        EXPECT_FALSE(Log::setFile(path)) << path;
}

}  // namespace
}  // namespace engine
