// The built game in a real window under its own X server (Xvfb): the window takes its stage from the
// screen and fits it, a screenshot of the window (ImageMagick's import) shows what the headless run's
// snapshot at that stage shows, a resized window shows a whole multiple or the averaged stage, clicks
// and keys sent through xdotool reach the game, and the window carries the game's icon (xprop).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/BitmapData.hpp"
#include "engine/render/AreaAverage.hpp"
#include "engine/testing/ChildProcess.hpp"
#include "engine/testing/XvfbServer.hpp"
#include "tests/support/ReadFile.hpp"
#include "tests/support/ReadPng.hpp"
#include "tests/support/TempFolder.hpp"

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
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) >
                    tolerance) {
                    ++differing;
                    break;
                }
        }
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where HOME's play button is on a stage of this size: the middle of the stage, 70 design pixels up
// from its bottom, at the scale the size gives.
std::pair<int, int> playButton(int stageWidth, int stageHeight) {
    const int scale = std::max(1, std::min(stageWidth / 160, stageHeight / 240));
    return {stageWidth / 2, stageHeight - 70 * scale};
}

// The game in a window on a private X server of a given screen size, up to its home screen.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import", "xprop"}) {
            if (ChildProcess::onPath(tool)) continue;
            // The set-up step installs them: in CI a missing tool is a failure, not a skip.
            if (std::getenv("CI"))
                FAIL() << tool
                       << " is missing; scripts/install-deps.sh installs xvfb, xdotool, imagemagick and x11-utils";
            GTEST_SKIP() << tool
                         << " is missing (scripts/install-deps.sh installs xvfb, xdotool, imagemagick and x11-utils)";
        }
        dir = testsupport::testFolder();
        log = dir / "game.log";
    }

    // Starts the server and the game (with `args`), and waits for the home screen; `window` is then its id.
    void launch(const std::string& screen, const std::vector<std::string>& args = {}) {
        server = std::make_unique<engine::testing::XvfbServer>(screen);
        ASSERT_TRUE(server->running()) << server->error();
        // Under the leak checker: SDL's X11 driver leaves a buffer of the system's D-Bus library behind.
        const fs::path leaks = dir / "system-leaks.txt";
        std::ofstream(leaks) << "leak:libdbus-1.so\n";
        const char* lsan = std::getenv("LSAN_OPTIONS");
        std::vector<std::string> argv{BRELLMOOR_APP, "--data-dir", (dir / "data").string(), "--log", log.string()};
        argv.insert(argv.end(), args.begin(), args.end());
        game = std::make_unique<ChildProcess>(
            argv,
            std::map<std::string, std::string>{
                {"DISPLAY", server->display()},
                {"SDL_VIDEODRIVER", "x11"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"LSAN_OPTIONS", (lsan ? std::string(lsan) + ":" : std::string()) + "suppressions=" + leaks.string()}},
            (dir / "game.out").string());
        ASSERT_TRUE(waitFor(
            [&] { return readFile(log).find("home screen shown") != std::string::npos || !game->running(); }, 90.0))
            << readFile(log);
        ASSERT_TRUE(game->running()) << readFile(dir / "game.out") << readFile(log);
        EXPECT_NE(readFile(log).find("app: window"), std::string::npos) << readFile(log);
        ASSERT_EQ(tool({"xdotool", "search", "--sync", "--name", "^Brellmoor$"}, "window.txt"), 0);
        window = readFile(dir / "window.txt");
        window = window.substr(0, window.find('\n'));
        ASSERT_FALSE(window.empty());
    }

    // The headless run's picture of HOME at `size`, started now and read by reference().
    void startReference(const std::string& size) {
        reference_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{BRELLMOOR_APP, "--headless", "--size", size, "--snapshot-at",
                                     "26:" + (dir / "headless.png").string(), "--data-dir",
                                     (dir / "headless-data").string()},
            std::map<std::string, std::string>{}, (dir / "headless.out").string());
    }
    engine::BitmapData reference() {
        EXPECT_EQ(reference_->wait(120.0), 0) << readFile(dir / "headless.out");
        return testsupport::readPng((dir / "headless.png").string());
    }

    int tool(const std::vector<std::string>& argv, const std::string& output) {
        return runTool(argv, server->display(), dir / output);
    }

    Geometry geometry() {
        EXPECT_EQ(tool({"xdotool", "getwindowgeometry", "--shell", window}, "geometry.txt"), 0);
        const std::string text = readFile(dir / "geometry.txt");
        auto field = [&](const std::string& name) {
            const auto at = text.find(name + "=");
            return at == std::string::npos ? -1 : std::stoi(text.substr(at + name.size() + 1));
        };
        return {field("X"), field("Y"), field("WIDTH"), field("HEIGHT")};
    }

    // Screenshots of the window, about once a second, until `area` of one shows `expected` (up to
    // 5% of its pixels may differ: the hero and the play button replay their idle clips at random
    // moments; any other screen differs from HOME in far more). The share of the last one.
    double shownShare(const engine::BitmapData& expected, const engine::PixelRect& area) {
        const fs::path shot = dir / "window.png";
        double share = 1.0;
        for (int attempt = 0; attempt < 30 && share >= 0.05; ++attempt) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            EXPECT_EQ(tool({"import", "-window", window, shot.string()}, "import.txt"), 0)
                << readFile(dir / "import.txt");
            engine::BitmapData seen = testsupport::readPng(shot.string());
            if (seen.width() < area.x + area.width || seen.height() < area.y + area.height) continue;
            share = differingShare(seen.subImage(area), expected, 8);
        }
        return share;
    }

    void pressBack() {
        ASSERT_EQ(tool({"xdotool", "windowfocus", "--sync", window, "key", "Escape"}, "key.txt"), 0)
            << readFile(dir / "key.txt");
    }

    // Clicks at (x, y) of the window; true when that leads from HOME to LEVELS, which the back key
    // then leaves for HOME again.
    bool clickReachesLevels(int x, int y) {
        const auto count = [&] {
            const std::string text = readFile(log);
            int n = 0;
            for (auto at = text.find("ANDROID back: section LEVELS"); at != std::string::npos;
                 at = text.find("ANDROID back: section LEVELS", at + 1))
                ++n;
            return n;
        };
        const int before = count();
        EXPECT_EQ(tool({"xdotool", "mousemove", "--window", window, "--sync", std::to_string(x), std::to_string(y),
                        "click", "1"},
                       "click.txt"),
                  0)
            << readFile(dir / "click.txt");
        std::this_thread::sleep_for(std::chrono::seconds(2));
        pressBack();
        return waitFor([&] { return count() > before; }, 30.0);
    }

    fs::path dir;
    fs::path log;
    std::unique_ptr<engine::testing::XvfbServer> server;
    std::unique_ptr<ChildProcess> game;
    std::unique_ptr<ChildProcess> reference_;
    std::string window;
};

TEST_F(Window, the_game_in_a_real_window_shows_the_headless_picture_and_follows_a_click_and_the_back_key) {
    // The headless reference runs meanwhile.
    startReference("720x1280");
    ASSERT_NO_FATAL_FAILURE(launch("800x1400x24"));
    const engine::BitmapData expected = reference();
    // The screen holds more than 720x1280 but not the next size: the stage of a headless run.
    const Geometry shown = geometry();
    ASSERT_EQ(shown.width, expected.width());
    ASSERT_EQ(shown.height, expected.height());
    EXPECT_LT(shownShare(expected, {0, 0, expected.width(), expected.height()}), 0.05);

    // A real click on the home screen's play button leads to the levels screen; the back key there
    // returns to HOME, and at HOME the game hears it and leaves.
    EXPECT_TRUE(clickReachesLevels(360, 1000)) << readFile(log);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    pressBack();
    EXPECT_EQ(game->wait(30.0), 0) << readFile(dir / "game.out");
    EXPECT_NE(readFile(log).find("ANDROID back: section HOME"), std::string::npos) << readFile(log);
}

// The common desktop screens: the window opens at the largest 9:16 stage the screen holds, drawn pixel
// for pixel (every stroke of the font as crisp as in the headless picture), fits the screen, plays by
// mouse, and shows the game's icon.
struct Screen {
    std::string screen;
    int width, height, stageWidth, stageHeight;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.screen; }

class FittedWindow : public Window, public ::testing::WithParamInterface<Screen> {};

TEST_P(FittedWindow, opens_at_the_stage_the_screen_holds_pixel_for_pixel_and_plays_by_mouse) {
    const Screen& s = GetParam();
    const std::string stage = std::to_string(s.stageWidth) + "x" + std::to_string(s.stageHeight);
    startReference(stage);
    ASSERT_NO_FATAL_FAILURE(launch(s.screen));
    EXPECT_NE(readFile(log).find("stage " + stage + " from the screen"), std::string::npos) << readFile(log);
    EXPECT_NE(readFile(log).find("app: window (software) stage " + stage), std::string::npos) << readFile(log);

    const Geometry shown = geometry();
    EXPECT_EQ(shown.width, s.stageWidth);
    EXPECT_EQ(shown.height, s.stageHeight);
    EXPECT_GE(shown.x, 0);
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.x + shown.width, s.width);
    EXPECT_LE(shown.y + shown.height, s.height);

    const engine::BitmapData expected = reference();
    ASSERT_EQ(expected.width(), s.stageWidth);
    EXPECT_LT(shownShare(expected, {0, 0, s.stageWidth, s.stageHeight}), 0.05);

    // The icon, made from the game's own art, as the desktop's task bar reads it.
    ASSERT_EQ(tool({"xprop", "-id", window, "_NET_WM_ICON"}, "icon.txt"), 0) << readFile(dir / "icon.txt");
    EXPECT_NE(readFile(dir / "icon.txt").find("_NET_WM_ICON(CARDINAL) = "), std::string::npos)
        << readFile(dir / "icon.txt");
    EXPECT_NE(readFile(dir / "icon.txt").find("Icon (96 x 96)"), std::string::npos);
    ASSERT_EQ(tool({"xprop", "-id", window, "WM_NAME"}, "name.txt"), 0);
    EXPECT_NE(readFile(dir / "name.txt").find("\"Brellmoor\""), std::string::npos) << readFile(dir / "name.txt");

    const auto [x, y] = playButton(s.stageWidth, s.stageHeight);
    EXPECT_TRUE(clickReachesLevels(x, y)) << "click at " << x << "," << y << "\n" << readFile(log);
    game->stop();
}

INSTANTIATE_TEST_SUITE_P(Screens, FittedWindow,
                         ::testing::Values(Screen{"1920x1080x24", 1920, 1080, 540, 960},
                                           Screen{"1366x768x24", 1366, 768, 360, 640}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return "screen_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The stage keeps its size for the run: a window made larger shows it at the largest whole multiple
// that fits, a smaller one averaged; clicks land where it shows in both. Drawn in software, and by the
// accelerated renderer where the machine has one (Mesa's software GL counts).
class ResizedWindow : public Window, public ::testing::WithParamInterface<std::string> {};

TEST_P(ResizedWindow, shows_a_whole_multiple_or_the_averaged_stage_and_clicks_land_in_both) {
    startReference("320x480");
    ASSERT_NO_FATAL_FAILURE(launch("1920x1080x24", {"--size", "320x480", "--renderer", GetParam()}));
    if (readFile(log).find("app: window (" + GetParam() + ")") == std::string::npos) {
        game->stop();
        GTEST_SKIP() << "no " << GetParam() << " renderer here:\n" << readFile(log);
    }
    const engine::BitmapData expected = reference();
    ASSERT_EQ(expected.width(), 320);

    // Twice the stage, centred in a window of 700x1000 (moved up first: without a window manager nothing
    // keeps it on the screen).
    ASSERT_EQ(tool({"xdotool", "windowmove", "--sync", window, "0", "0"}, "move.txt"), 0) << readFile(dir / "move.txt");
    ASSERT_EQ(tool({"xdotool", "windowsize", "--sync", window, "700", "1000"}, "size.txt"), 0)
        << readFile(dir / "size.txt");
    const engine::PixelRect twice{30, 20, 640, 960};
    EXPECT_LT(shownShare(expected.scaledBy(2), twice), 0.05)
        << "window " << geometry().width << "x" << geometry().height;
    const auto [x, y] = playButton(320, 480);
    EXPECT_TRUE(clickReachesLevels(twice.x + 2 * x, twice.y + 2 * y)) << readFile(log);

    // Three quarters of it, each shown pixel the average of the stage pixels it covers.
    ASSERT_EQ(tool({"xdotool", "windowsize", "--sync", window, "240", "360"}, "size.txt"), 0)
        << readFile(dir / "size.txt");
    const engine::AreaAverage average(320, 480, 240, 360);
    engine::BitmapData reduced(240, 360);
    average.reduce(expected.pixels().data(), 320, {0, 0, 320, 480}, reduced.mutablePixels().data(), 240);
    EXPECT_LT(shownShare(reduced, {0, 0, 240, 360}), 0.05);
    EXPECT_TRUE(clickReachesLevels(x * 3 / 4, y * 3 / 4)) << readFile(log);
    game->stop();
}

INSTANTIATE_TEST_SUITE_P(Renderers, ResizedWindow, ::testing::Values("software", "accelerated"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(Window, on_a_screen_smaller_than_a_given_stage_a_click_lands_where_the_window_shows_it) {
    // 1000 pixels high: the window of a given 720x1280 stage opens shrunk to fit, and shows the whole
    // stage reduced.
    ASSERT_NO_FATAL_FAILURE(launch("720x1000x24", {"--size", "720x1280"}));
    const Geometry shown = geometry();
    const int width = shown.width, height = shown.height;
    ASSERT_LT(height, 1280);
    const double scale = std::min(width / 720.0, height / 1280.0);
    // The play button's middle, as the shrunk window shows it (the stage centred in the window).
    const int x = static_cast<int>((width - 720 * scale) / 2 + 360 * scale);
    const int y = static_cast<int>((height - 1280 * scale) / 2 + 980 * scale);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(
        tool({"xdotool", "mousemove", "--window", window, "--sync", std::to_string(x), std::to_string(y), "click", "1"},
             "click.txt"),
        0)
        << readFile(dir / "click.txt");
    EXPECT_TRUE(waitFor([&] { return readFile(log).find("onButtonclicked id playlevels") != std::string::npos; }, 30.0))
        << "window " << width << "x" << height << ", click at " << x << "," << y << "\n"
        << readFile(log);
    game->stop();
}

}  // namespace
