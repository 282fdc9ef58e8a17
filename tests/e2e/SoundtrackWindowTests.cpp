// The built game in a window under its own X server, with SDL's dummy audio as the null sink:
// from launch to the home screen the sound journal shows the soundtrack streamed at 0.15.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/testing/ChildProcess.hpp"
#include "engine/testing/XvfbServer.hpp"
#include "tests/support/ReadFile.hpp"

namespace {

namespace fs = std::filesystem;
using engine::testing::ChildProcess;

using testsupport::readFile;

TEST(SoundtrackWindow, a_windowed_run_to_home_plays_the_soundtrack_streamed_at_0_15) {
    if (!ChildProcess::onPath("Xvfb")) {
        if (std::getenv("CI")) FAIL() << "Xvfb is missing; scripts/install-deps.sh installs it";
        GTEST_SKIP() << "Xvfb is missing (scripts/install-deps.sh installs it)";
    }
    const fs::path dir = fs::temp_directory_path() / ("brellmoor-soundtrack-window-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::testing::XvfbServer server("800x1400x24");
    ASSERT_TRUE(server.running()) << server.error();

    const fs::path log = dir / "game.log", sounds = dir / "sound.log";
    // Under the leak checker: SDL's X11 driver leaves a buffer of the system's D-Bus library behind.
    const fs::path leaks = dir / "system-leaks.txt";
    std::ofstream(leaks) << "leak:libdbus-1.so\n";
    const char* lsan = std::getenv("LSAN_OPTIONS");
    // clang-format off
    ChildProcess game({BRELLMOOR_APP, "--data-dir", (dir / "data").string(), "--log", log.string()},
                      {{"DISPLAY", server.display()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"},
                       {"BRELLMOOR_SOUND_JOURNAL", sounds.string()},
                       {"LSAN_OPTIONS", (lsan ? std::string(lsan) + ":" : std::string()) + "suppressions=" + leaks.string()}},
                      (dir / "game.out").string());
    // clang-format on
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (readFile(log).find("home screen shown") == std::string::npos && game.running() &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(game.running()) << readFile(dir / "game.out") << readFile(log);
    ASSERT_NE(readFile(log).find("home screen shown"), std::string::npos) << readFile(log);
    game.stop();

    // Each line: game time, then what was done.
    std::vector<std::string> heard;
    std::istringstream lines(readFile(sounds));
    for (std::string line; std::getline(lines, line);) heard.push_back(line.substr(line.find(' ') + 1));
    const std::string track = "Brellmoor_Voruzu_MainTheme_Kestrow_Loop";
    ASSERT_GE(heard.size(), 2u) << readFile(sounds);
    EXPECT_EQ(heard[0], "load " + track);
    EXPECT_EQ(heard[1], "start " + track + " 0 0.15");
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace
