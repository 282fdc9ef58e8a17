// The brellmoor command line.
#include "engine/app/CommandLine.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Hands argument lists to CommandLine::parse and compares the options or the error text that come
// back. The lists hold the arguments without the program name. Mistakes are reported in the
// result's error field, so this test checks that field first, with an ASSERT, before it reads the
// options. Giving --snapshot-at twice adds two entries in the order written, where the second one
// also shows a fraction and a path with a folder.
TEST(CommandLine, reads_every_flag) {
    auto r = CommandLine::parse({"--headless",  "--frames",  "120",     "--snapshot-at", "1:demo.png", "--snapshot-at",
                                 "2.5:b/c.png", "--size",    "360x640", "--data-dir",    "/tmp/d",     "--lang",
                                 "es-ES",       "--os",      "Android", "--log",         "run.log",    "--script",
                                 "s.txt",       "--app-dir", "/opt/b"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.sizeGiven);
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    ASSERT_EQ(o.snapshots.size(), 2u);
    EXPECT_DOUBLE_EQ(o.snapshots[1].seconds, 2.5);
    EXPECT_EQ(o.snapshots[1].file, "b/c.png");
    EXPECT_EQ(o.platform.stageWidth, 360);
    EXPECT_EQ(o.platform.stageHeight, 640);
    EXPECT_EQ(o.platform.dataDir, "/tmp/d");
    EXPECT_EQ(o.platform.languageTag, "es-ES");
    EXPECT_EQ(o.platform.osName, "Android");
    EXPECT_EQ(o.logFile, "run.log");
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.platform.appDir, "/opt/b");
}

// Without --size a window takes its stage from the screen; a headless run keeps 720x1280.
TEST(CommandLine, defaults_are_a_window_of_no_given_size_and_a_stage_of_720_by_1280) {
    auto r = CommandLine::parse(std::vector<std::string>{});
    EXPECT_EQ(r.error, "");
    // The size fields alone cannot tell the default from the same size typed by hand; sizeGiven
    // can.
    EXPECT_FALSE(r.sizeGiven);
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.platform.stageWidth, 720);
    EXPECT_EQ(r.options.platform.stageHeight, 1280);
    EXPECT_TRUE(CommandLine::parse({"--help"}).help);
    // rfind with start position 0 can match only at index 0, so this tests for a prefix and leaves
    // the rest of the help text free.
    EXPECT_EQ(CommandLine::usage("somegame").rfind("usage: somegame [options]\n", 0), 0u);
}

TEST(CommandLine, bad_lines_say_what_is_wrong) {
    // Each list holds one mistake, and the whole message is compared. "0x10" is read as a width of
    // 0 and a height of 10, not as a hexadecimal number, and both sides are below 16. "1:" has a
    // time but no file name. An empty value for --log is reported like a missing one.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number above 0, not 'ten'"},
        {{"--frames", "0"}, "--frames needs a whole number above 0, not '0'"},
        {{"--snapshot-at", "demo.png"}, "--snapshot-at needs SECONDS:FILE, such as 1.5:shot.png, not 'demo.png'"},
        {{"--snapshot-at", "-1:x.png"}, "--snapshot-at needs SECONDS:FILE, such as 1.5:shot.png, not '-1:x.png'"},
        {{"--snapshot-at", "1:"}, "--snapshot-at needs SECONDS:FILE, such as 1.5:shot.png, not '1:'"},
        {{"--size", "720"}, "--size needs WxH with each side 16..8192, such as 720x1280, not '720'"},
        {{"--size", "0x10"}, "--size needs WxH with each side 16..8192, such as 720x1280, not '0x10'"},
        {{"--lang", "english please"}, "--lang needs a language tag such as en-US or es-ES, not 'english please'"},
        {{"--log", ""}, "--log needs a value"},
    };
    // The first argument labels a failing case, so no list in the table may be empty.
    for (const auto& [args, message] : cases) EXPECT_EQ(CommandLine::parse(args).error, message) << args[0];
}

}  // namespace
}  // namespace engine
