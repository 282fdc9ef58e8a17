// Runs the built brellmoor program headless and checks what it leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/BitmapData.hpp"
#include "tests/support/ReadPng.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Starts the built program through the shell with various flags and judges it by its exit code,
// its printed output and the files it writes. All runs share one test folder, and each run
// overwrites the same output log, so the log must be read before the next run starts. Scripts are
// written to that folder first, and snapshots are read back from it as PNG images. Exit code 0
// stands for a good run, 1 for a snapshot that could not be written and 2 for a refused command
// line.
fs::path workDir() { return testsupport::testFolder(); }

// Runs the app with `args` (no shell-special characters in them), output to a log; exit code
// (124 when it hung and was stopped after 120 s).
int runApp(const std::string& args) {
    std::string command =
        std::string("timeout 120 '") + BRELLMOOR_APP + "' " + args + " >" + (workDir() / "out.txt").string() + " 2>&1";
    int status = std::system(command.c_str());
    // The status from std::system is packed, so the exit code has to be taken out of it. A shell
    // that did not end by a normal exit gives -1, which none of the tests expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string output() {
    std::ifstream in(workDir() / "out.txt");
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AppRun, headless_run_writes_a_snapshot) {
    fs::path png = workDir() / "demo.png";
    // A picture left by an earlier run would satisfy the checks below even if this run wrote none.
    fs::remove(png);
    ASSERT_EQ(runApp("--headless --frames 120 --snapshot-at 1:" + png.string() + " --data-dir " +
                     (workDir() / "data").string()),
              0)
        << output();
    ASSERT_TRUE(fs::exists(png));
    EXPECT_GT(fs::file_size(png), 0u);
    engine::BitmapData shot = testsupport::readPng(png.string());
    EXPECT_EQ(shot.width(), 720);
    EXPECT_EQ(shot.height(), 1280);
    // The bounds of the opaque pixels differ from an empty rectangle when something was really
    // drawn.
    EXPECT_NE(shot.opaqueBounds(), engine::PixelRect{});
}

TEST(AppRun, size_and_script_are_followed) {
    fs::path script = workDir() / "script.txt";
    fs::path png = workDir() / "scripted.png";
    fs::remove(png);
    // The stream is a temporary, closed at the end of this statement, so the script is fully on
    // disk before the program reads it.
    std::ofstream(script) << "wait 0.5\ntap 100 100\nsnapshot " << png.string() << "\nkey back\n";
    ASSERT_EQ(runApp("--headless --size 360x640 --script " + script.string() + " --data-dir " +
                     (workDir() / "data").string()),
              0)
        << output();
    EXPECT_EQ(testsupport::readPng(png.string()).width(), 360);
    // No frame count is given here; this message shows that the script's last step, the back key,
    // was carried out.
    EXPECT_NE(output().find("leaving the app"), std::string::npos);
}

TEST(AppRun, the_smallest_accepted_stages_run_at_their_size) {
    // The two edges of the accepted range: the smallest width and height together, and a stage
    // just one pixel taller than wide.
    for (const auto& [size, width] : std::vector<std::pair<std::string, int>>{{"320x480", 320}, {"479x480", 479}}) {
        const fs::path png = workDir() / ("edge-" + size + ".png");
        ASSERT_EQ(runApp("--headless --frames 3 --snapshot-at 0:" + png.string() + " --size " + size + " --data-dir " +
                         (workDir() / "data").string()),
                  0)
            << size << ": " << output();
        EXPECT_EQ(testsupport::readPng(png.string()).width(), width) << size;
    }
}

TEST(AppRun, log_file_holds_the_platform_values_given) {
    fs::path log = workDir() / "run.log";
    fs::remove(log);
    ASSERT_EQ(runApp("--headless --frames 3 --lang es-ES --os Android --log " + log.string()), 0) << output();
    std::ifstream in(log);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    // With no size given the stage is 720x1280, and the region is dropped from the language: es-ES
    // is logged as es.
    EXPECT_NE(text.find("app: headless stage 720x1280, language es, OS Android"), std::string::npos) << text;
}

TEST(AppRun, bad_flags_exit_with_2_and_say_why) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--no-such-flag", "unknown option '--no-such-flag'"},
        {"--headless --frames x", "--frames needs a whole number"},
        {"--headless --snapshot-at demo.png", "--snapshot-at needs SECONDS:FILE"},
        {"--size 12", "--size needs WxH"},
        // Stages the play screen cannot use: the scale below 2, or a landscape or square one.
        {"--headless --size 319x480",
         "--size needs a stage taller than wide and at least 320x480, such as 720x1280, not '319x480'"},
        {"--headless --size 320x479",
         "--size needs a stage taller than wide and at least 320x480, such as 720x1280, not '320x479'"},
        {"--headless --size 1280x720",
         "--size needs a stage taller than wide and at least 320x480, such as 720x1280, not '1280x720'"},
        {"--headless --size 720x720",
         "--size needs a stage taller than wide and at least 320x480, such as 720x1280, not '720x720'"},
        {"--frames 1 --size 160x240",
         "--size needs a stage taller than wide and at least 320x480, such as 720x1280, not '160x240'"},
        {"--headless --script /nonexistent/brellmoor-script.txt", "cannot read the script"},
        {"--headless --script /tmp", "/tmp: cannot read the script (it is a folder, not a file)"},
        {"--headless --script /dev/zero", "/dev/zero: cannot read the script (it is not a regular file)"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(runApp(args), 2) << args;
        // The message is searched for within the output, so other printed lines do not matter.
        EXPECT_NE(output().find(message), std::string::npos) << args << ": " << output();
    }
}

TEST(AppRun, a_snapshot_that_cannot_be_written_fails_the_run_the_same_way_from_a_flag_or_a_script) {
    fs::path script = workDir() / "snapshot-script.txt";
    // On Linux /dev/full can be opened, but writing to it fails as if the disk were full, which
    // makes the snapshot fail without any setup.
    std::ofstream(script) << "wait 0.5\nsnapshot /dev/full\nwait 0.5\n";
    const std::vector<std::string> runs = {
        "--headless --frames 180 --snapshot-at 1:/dev/full",
        "--headless --script " + script.string(),
    };
    for (const auto& args : runs) {
        EXPECT_EQ(runApp(args + " --data-dir " + (workDir() / "data").string()), 1) << args << "\n" << output();
        EXPECT_NE(output().find("app: snapshot failed: /dev/full: cannot write PNG"), std::string::npos) << args << "\n"
                                                                                                         << output();
        // The line for a written snapshot must be absent. The failure line does not match this
        // search, since "failed:" stands between "snapshot" and the path.
        EXPECT_EQ(output().find("app: snapshot /dev/full"), std::string::npos) << args << "\n" << output();
    }
}

TEST(AppRun, help_exits_0) {
    EXPECT_EQ(runApp("--help"), 0);
    EXPECT_NE(output().find("--snapshot-at"), std::string::npos);
}

}  // namespace
