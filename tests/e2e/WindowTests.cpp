// The built game in a real window under its own X server (Xvfb): a key pressed through xdotool
// reaches the game, and a screenshot of the window (ImageMagick's import) shows what the
// headless run's snapshot shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>

#include "support/ReadPng.hpp"
#include "support/TempFolder.hpp"
#include "graphics/BitmapData.hpp"
#include "testing/ChildProcess.hpp"
#include "testing/XvfbServer.hpp"
#include "support/ReadFile.hpp"

namespace {

namespace fs = std::filesystem;
using engine::testing::ChildProcess;

using testsupport::readFile;

bool waitFor(const std::function<bool()>& done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Runs an X client tool on `display` to its end; its exit code, its output in `output`.
int runTool(const std::vector<std::string>& argv, const std::string& display, const fs::path& output) {
    ChildProcess tool(argv, {{"DISPLAY", display}}, output.string());
    return tool.wait(30.0);
}

// Share of pixels where a channel differs by more than `tolerance`.
double differingShare(const engine::BitmapData& a, const engine::BitmapData& b, int tolerance) {
    long long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            std::uint32_t p = a.getPixel(x, y), q = b.getPixel(x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > tolerance) {
                    ++differing;
                    break;
                }
        }
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

TEST(Window, the_game_in_a_real_window_shows_the_headless_picture_and_follows_a_click_and_the_back_key) {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
        if (ChildProcess::onPath(tool)) continue;
        // The set-up step installs them: in CI a missing tool is a failure, not a skip.
        if (std::getenv("CI")) FAIL() << tool << " is missing; scripts/install-deps.sh installs xvfb, xdotool and imagemagick";
        GTEST_SKIP() << tool << " is missing (scripts/install-deps.sh installs xvfb, xdotool and imagemagick)";
    }
    const fs::path dir = testsupport::testFolder();
    engine::testing::XvfbServer server("800x1400x24");
    ASSERT_TRUE(server.running()) << server.error();

    const fs::path log = dir / "game.log";
    // Under the leak checker: SDL's X11 driver leaves a buffer of the system's D-Bus library behind.
    const fs::path leaks = dir / "system-leaks.txt";
    std::ofstream(leaks) << "leak:libdbus-1.so\n";
    const char* lsan = std::getenv("LSAN_OPTIONS");
    ChildProcess game({BRELLMOOR_APP, "--data-dir", (dir / "data").string(), "--log", log.string()},
                      {{"DISPLAY", server.display()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"},
                       {"LSAN_OPTIONS", (lsan ? std::string(lsan) + ":" : std::string()) + "suppressions=" + leaks.string()}},
                      (dir / "game.out").string());
    // The headless reference runs meanwhile.
    const std::string headless = (dir / "headless.png").string();
    ChildProcess reference({BRELLMOOR_APP, "--headless", "--snapshot-at", "26:" + headless, "--data-dir",
                            (dir / "headless-data").string()},
                           {}, (dir / "headless.out").string());

    ASSERT_EQ(reference.wait(120.0), 0) << readFile(dir / "headless.out");
    ASSERT_TRUE(waitFor([&] { return readFile(log).find("home screen shown") != std::string::npos || !game.running(); }, 90.0))
        << readFile(log);
    ASSERT_TRUE(game.running()) << readFile(dir / "game.out") << readFile(log);
    EXPECT_NE(readFile(log).find("app: window"), std::string::npos) << readFile(log);
    ASSERT_EQ(runTool({"xdotool", "search", "--sync", "--name", "^Brellmoor$"}, server.display(), dir / "window.txt"), 0);
    std::string window = readFile(dir / "window.txt");
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty());

    // The window shows the home screen once its entrance is over (later on a busy machine). The hero
    // and the play button replay their idle clips at random moments, so up to 5% of the pixels may
    // differ; any other screen differs from HOME in far more.
    engine::BitmapData expected = testsupport::readPng(headless);
    const fs::path shot = dir / "window.png";
    double share = 1.0;
    for (int attempt = 0; attempt < 30 && share >= 0.05; ++attempt) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ASSERT_EQ(runTool({"import", "-window", window, shot.string()}, server.display(), dir / "import.txt"), 0)
            << readFile(dir / "import.txt");
        engine::BitmapData seen = testsupport::readPng(shot.string());
        ASSERT_EQ(seen.width(), expected.width());
        ASSERT_EQ(seen.height(), expected.height());
        share = differingShare(seen, expected, 8);
    }
    EXPECT_LT(share, 0.05);

    // A real click on the home screen's play button leads to the levels screen; the back key there
    // returns to HOME, and at HOME the game hears it and leaves.
    ASSERT_EQ(runTool({"xdotool", "mousemove", "--window", window, "--sync", "360", "1000", "click", "1"}, server.display(),
                      dir / "click.txt"),
              0)
        << readFile(dir / "click.txt");
    auto pressBack = [&] {
        ASSERT_EQ(runTool({"xdotool", "windowfocus", "--sync", window, "key", "Escape"}, server.display(), dir / "key.txt"),
                  0)
            << readFile(dir / "key.txt");
    };
    std::this_thread::sleep_for(std::chrono::seconds(2));
    pressBack();
    EXPECT_TRUE(waitFor([&] { return readFile(log).find("ANDROID back: section LEVELS") != std::string::npos; }, 30.0))
        << readFile(log);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    pressBack();
    EXPECT_EQ(game.wait(30.0), 0) << readFile(dir / "game.out");
    EXPECT_NE(readFile(log).find("ANDROID back: section HOME"), std::string::npos) << readFile(log);
}

}  // namespace
