// The built game in a real window under its own X server (Xvfb): a key pressed through xdotool
// reaches the game, and a screenshot of the window (ImageMagick's import) shows what the
// headless run's snapshot shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ReadPng.hpp"
#include "tests/support/TempFolder.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/testing/ChildProcess.hpp"
#include "engine/testing/XvfbServer.hpp"
#include "tests/support/ReadFile.hpp"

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

// The game in a window on a private X server of a given screen size, up to its home screen.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import"}) {
            if (ChildProcess::onPath(tool)) continue;
            // The set-up step installs them: in CI a missing tool is a failure, not a skip.
            if (std::getenv("CI"))
                FAIL() << tool << " is missing; scripts/install-deps.sh installs xvfb, xdotool and imagemagick";
            GTEST_SKIP() << tool << " is missing (scripts/install-deps.sh installs xvfb, xdotool and imagemagick)";
        }
        dir = testsupport::testFolder();
        log = dir / "game.log";
    }

    // Starts the server and the game, and waits for the home screen; `window` is then its id.
    void launch(const std::string& screen) {
        server = std::make_unique<engine::testing::XvfbServer>(screen);
        ASSERT_TRUE(server->running()) << server->error();
        // Under the leak checker: SDL's X11 driver leaves a buffer of the system's D-Bus library behind.
        const fs::path leaks = dir / "system-leaks.txt";
        std::ofstream(leaks) << "leak:libdbus-1.so\n";
        const char* lsan = std::getenv("LSAN_OPTIONS");
        game = std::make_unique<ChildProcess>(
            std::vector<std::string>{BRELLMOOR_APP, "--data-dir", (dir / "data").string(), "--log", log.string()},
            std::map<std::string, std::string>{
                {"DISPLAY", server->display()},
                {"SDL_VIDEODRIVER", "x11"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"LSAN_OPTIONS", (lsan ? std::string(lsan) + ":" : std::string()) + "suppressions=" + leaks.string()}},
            (dir / "game.out").string());
        ASSERT_TRUE(waitFor([&] { return readFile(log).find("home screen shown") != std::string::npos || !game->running(); },
                            90.0))
            << readFile(log);
        ASSERT_TRUE(game->running()) << readFile(dir / "game.out") << readFile(log);
        EXPECT_NE(readFile(log).find("app: window"), std::string::npos) << readFile(log);
        ASSERT_EQ(tool({"xdotool", "search", "--sync", "--name", "^Brellmoor$"}, "window.txt"), 0);
        window = readFile(dir / "window.txt");
        window = window.substr(0, window.find('\n'));
        ASSERT_FALSE(window.empty());
    }

    int tool(const std::vector<std::string>& argv, const std::string& output) {
        return runTool(argv, server->display(), dir / output);
    }

    fs::path dir;
    fs::path log;
    std::unique_ptr<engine::testing::XvfbServer> server;
    std::unique_ptr<ChildProcess> game;
    std::string window;
};

TEST_F(Window, the_game_in_a_real_window_shows_the_headless_picture_and_follows_a_click_and_the_back_key) {
    // The headless reference runs meanwhile.
    const std::string headless = (dir / "headless.png").string();
    ChildProcess reference({BRELLMOOR_APP, "--headless", "--snapshot-at", "26:" + headless, "--data-dir",
                            (dir / "headless-data").string()},
                           {}, (dir / "headless.out").string());
    ASSERT_NO_FATAL_FAILURE(launch("800x1400x24"));
    ASSERT_EQ(reference.wait(120.0), 0) << readFile(dir / "headless.out");

    // The window shows the home screen once its entrance is over (later on a busy machine). The hero
    // and the play button replay their idle clips at random moments, so up to 5% of the pixels may
    // differ; any other screen differs from HOME in far more.
    engine::BitmapData expected = testsupport::readPng(headless);
    const fs::path shot = dir / "window.png";
    double share = 1.0;
    for (int attempt = 0; attempt < 30 && share >= 0.05; ++attempt) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        ASSERT_EQ(tool({"import", "-window", window, shot.string()}, "import.txt"), 0)
            << readFile(dir / "import.txt");
        engine::BitmapData seen = testsupport::readPng(shot.string());
        ASSERT_EQ(seen.width(), expected.width());
        ASSERT_EQ(seen.height(), expected.height());
        share = differingShare(seen, expected, 8);
    }
    EXPECT_LT(share, 0.05);

    // A real click on the home screen's play button leads to the levels screen; the back key there
    // returns to HOME, and at HOME the game hears it and leaves.
    ASSERT_EQ(tool({"xdotool", "mousemove", "--window", window, "--sync", "360", "1000", "click", "1"}, "click.txt"), 0)
        << readFile(dir / "click.txt");
    auto pressBack = [&] {
        ASSERT_EQ(tool({"xdotool", "windowfocus", "--sync", window, "key", "Escape"}, "key.txt"), 0)
            << readFile(dir / "key.txt");
    };
    std::this_thread::sleep_for(std::chrono::seconds(2));
    pressBack();
    EXPECT_TRUE(waitFor([&] { return readFile(log).find("ANDROID back: section LEVELS") != std::string::npos; }, 30.0))
        << readFile(log);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    pressBack();
    EXPECT_EQ(game->wait(30.0), 0) << readFile(dir / "game.out");
    EXPECT_NE(readFile(log).find("ANDROID back: section HOME"), std::string::npos) << readFile(log);
}

TEST_F(Window, on_a_screen_smaller_than_the_stage_a_click_lands_where_the_window_shows_it) {
    // 1000 pixels high: the window opens shrunk to fit, and shows the whole stage scaled.
    ASSERT_NO_FATAL_FAILURE(launch("720x1000x24"));
    ASSERT_EQ(tool({"xdotool", "getwindowgeometry", "--shell", window}, "geometry.txt"), 0);
    const std::string geometry = readFile(dir / "geometry.txt");
    auto field = [&](const std::string& name) {
        const auto at = geometry.find(name + "=");
        return at == std::string::npos ? 0 : std::stoi(geometry.substr(at + name.size() + 1));
    };
    const int width = field("WIDTH"), height = field("HEIGHT");
    ASSERT_LT(height, 1280) << geometry;
    const double scale = std::min(width / 720.0, height / 1280.0);
    // The play button's middle, as the shrunk window shows it (the stage centred in the window).
    const int x = static_cast<int>((width - 720 * scale) / 2 + 360 * scale);
    const int y = static_cast<int>((height - 1280 * scale) / 2 + 980 * scale);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(tool({"xdotool", "mousemove", "--window", window, "--sync", std::to_string(x), std::to_string(y), "click",
                    "1"},
                   "click.txt"),
              0)
        << readFile(dir / "click.txt");
    EXPECT_TRUE(waitFor([&] { return readFile(log).find("onButtonclicked id playlevels") != std::string::npos; }, 30.0))
        << "window " << width << "x" << height << ", click at " << x << "," << y << "\n"
        << readFile(log);
    game->stop();
}

}  // namespace
