// The window's CPU under a private X server (Xvfb, no GPU), as a figure rather than a timed
// test: the stage still, with two small clips moving, during a full-screen fade, and the game
// itself at its home screen (goals: under 2%, 5% and 25% of a core, the fade under 15% at the
// stage a 1920x1080 screen gives; HOME, where only its hero and its play button move, is a screen of
// small clips: under 5%). Measured at that fitted stage (540x960), and beside it the reference of
// the same run: the 720x1280 stage of an 800x1400 screen, which every window had before.
// Skips with a message when Xvfb is missing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "bench/BenchScene.hpp"
#include "engine/app/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/testing/ChildProcess.hpp"
#include "engine/testing/XvfbServer.hpp"
#include "engine/tween/Tween.hpp"
#include "src/com/components/utils/StageSizes.hpp"

namespace {

namespace fs = std::filesystem;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Figure {
    double appPercent = 0.0;
    double serverPercent = 0.0;
    std::string path;
};

constexpr int kWarmFrames = 60;
constexpr int kMeasuredFrames = 180;

// Runs `scene` on a `stage` in a real window for a second to settle and three more measured.
Figure measure(engine::testing::XvfbServer& server, engine::StageFit::Size stage,
               const std::function<void(engine::App&)>& scene,
               engine::WindowRenderer how = engine::WindowRenderer::Auto) {
    engine::AppOptions options;
    options.windowRenderer = how;
    options.platform.stageWidth = stage.width;
    options.platform.stageHeight = stage.height;
    options.frames = kWarmFrames + kMeasuredFrames;
    Figure figure;
    double cpuStart = 0, wallStart = 0, serverStart = 0;
    engine::App app(options, scene);
    app.ticker().addFrameHook([&] {
        if (app.frameCount() != kWarmFrames) return;
        cpuStart = cpuSeconds();
        wallStart = wallSeconds();
        serverStart = server.process().cpuSeconds();
    });
    app.run();
    const double wall = wallSeconds() - wallStart;
    figure.appPercent = 100.0 * (cpuSeconds() - cpuStart) / wall;
    figure.serverPercent = 100.0 * (server.process().cpuSeconds() - serverStart) / wall;
    figure.path = app.drawingPath();
    return figure;
}

// Two small clips, as the home screen's hero and play button: one moves, one pulses.
void smallClips(engine::App& app, bench::SceneArt& art) {
    art.build(app.stage());
    auto heroArt = std::make_shared<engine::BitmapData>(48, 64, 0xFFD08040);
    auto* hero = app.stage().addChild(std::make_unique<engine::Bitmap>(heroArt));
    hero->setScale(2);
    hero->setPosition(300, 500);
    auto buttonArt = std::make_shared<engine::BitmapData>(120, 48, 0xFF40A060);
    auto* button = app.stage().addChild(std::make_unique<engine::Bitmap>(buttonArt));
    button->setScale(2);
    button->setPosition(240, 900);
    app.stage().addEventListener(engine::EventType::EnterFrame, [hero, button, &app](engine::Event&) {
        const double t = app.now();
        hero->setY(500 + std::round(12 * std::sin(t * 3)));
        button->setAlpha(0.8 + 0.2 * std::sin(t * 5));
    });
}

// A full-screen picture fading in and out over the stage, by tweens.
void fullScreenFade(engine::App& app, bench::SceneArt& art) {
    art.build(app.stage());
    auto* cover = app.stage().addChild(std::make_unique<engine::Bitmap>(art.placements.front().data));
    const double width = app.stage().stageWidth(), height = app.stage().stageHeight();
    cover->setScaleX(width / art.placements.front().data->width());
    cover->setScaleY(-height / art.placements.front().data->height());
    cover->setY(height);
    cover->setAlpha(0.0);
    auto fade = std::make_shared<std::function<void(double)>>();
    *fade = [cover, fade](double to) {
        engine::Tween::to(*cover, 0.5, {{"alpha", to}}, {.onComplete = [fade, to] { (*fade)(1.0 - to); }});
    };
    (*fade)(1.0);
}

// The game itself, started in the window, measured once its home screen shows.
bool measureGame(engine::testing::XvfbServer& server, const fs::path& folder, Figure& figure) {
    const fs::path game = fs::canonical("/proc/self/exe").parent_path() / "brellmoor";
    if (!fs::exists(game)) return false;
    const fs::path log = folder / "game.log";
    engine::testing::ChildProcess app(
        {game.string(), "--data-dir", (folder / "data").string(), "--log", log.string()},
        {{"DISPLAY", server.display()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}},
        (folder / "game.out").string());
    auto homeShown = [&] {
        std::ifstream in(log);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        return text.find("home screen shown") != std::string::npos;
    };
    const double until = wallSeconds() + 60;
    while (!homeShown() && app.running() && wallSeconds() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!homeShown()) return false;
    // The home screen's own entrance settles first.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double cpu = app.cpuSeconds(), serverCpu = server.process().cpuSeconds(), wall = wallSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const double elapsed = wallSeconds() - wall;
    figure.appPercent = 100.0 * (app.cpuSeconds() - cpu) / elapsed;
    figure.serverPercent = 100.0 * (server.process().cpuSeconds() - serverCpu) / elapsed;
    return true;
}

// The four figures of one stage on one screen.
struct Figures {
    Figure still, clips, fade, home;
    bool homeMeasured = false;
};

Figures measureAll(const std::string& screen, engine::StageFit::Size stage, bench::SceneArt& art,
                   const fs::path& folder, engine::WindowRenderer how = engine::WindowRenderer::Auto,
                   bool withGame = true) {
    Figures out;
    engine::testing::XvfbServer server(screen);
    if (!server.running()) return out;
    setenv("DISPLAY", server.display().c_str(), 1);
    const auto still = [&](engine::App& app) { art.build(app.stage()); };
    const auto clips = [&](engine::App& app) { smallClips(app, art); };
    const auto fade = [&](engine::App& app) { fullScreenFade(app, art); };
    out.still = measure(server, stage, still, how);
    out.clips = measure(server, stage, clips, how);
    out.fade = measure(server, stage, fade, how);
    if (withGame) out.homeMeasured = measureGame(server, folder, out.home);
    return out;
}

void printHome(const Figures& f, const char* goal) {
    if (f.homeMeasured)
        std::printf("    the game at HOME  %5.1f%% of a core (%4.1f%%)  %s\n", f.home.appPercent, f.home.serverPercent,
                    goal);
    else
        std::printf(
            "    the game at HOME: not measured (no brellmoor beside this program, or no home screen in 60 s)\n");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    {
        engine::testing::XvfbServer probe("800x1400x24");
        if (!probe.running()) {
            std::printf("window CPU: skipped, %s\n", probe.error().c_str());
            return 0;
        }
    }
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::setStderr(false);
    const fs::path folder = fs::temp_directory_path() / ("brellmoor-bench-window-" + std::to_string(getpid()));
    fs::create_directories(folder);

    bench::SceneArt art;
    // The stage the game's window takes on a 1920x1080 screen.
    const engine::StageFit::Size fitted = brellmoor::StageSizes::fit().onScreen({1920, 1080}, 1.0).stage;
    const std::string size = std::to_string(fitted.width) + "x" + std::to_string(fitted.height);
    const Figures now = measureAll("1920x1080x24", fitted, art, folder);
    std::printf("window CPU under Xvfb, drawn %s (the X server's share in brackets):\n", now.still.path.c_str());
    std::printf("  at the stage %s that a 1920x1080 screen gives:\n", size.c_str());
    std::printf("    still stage       %5.1f%% of a core (%4.1f%%)  goal < 2%%\n", now.still.appPercent,
                now.still.serverPercent);
    std::printf("    two small clips   %5.1f%% of a core (%4.1f%%)  goal < 5%%\n", now.clips.appPercent,
                now.clips.serverPercent);
    std::printf("    full-screen fade  %5.1f%% of a core (%4.1f%%)  goal < 15%% at this size (< 25%%)\n",
                now.fade.appPercent, now.fade.serverPercent);
    printHome(now, "goal < 5% (its clips move)");

    const Figures before = measureAll("800x1400x24", {720, 1280}, art, folder);
    std::printf("  reference, the 720x1280 stage of an 800x1400 screen:\n");
    std::printf("    still stage       %5.1f%% of a core (%4.1f%%)\n", before.still.appPercent,
                before.still.serverPercent);
    std::printf("    two small clips   %5.1f%% of a core (%4.1f%%)\n", before.clips.appPercent,
                before.clips.serverPercent);
    std::printf("    full-screen fade  %5.1f%% of a core (%4.1f%%)\n", before.fade.appPercent,
                before.fade.serverPercent);
    printHome(before, "(reference)");

    // A given 720x1280 stage (--size) on the 1920x1080 screen: the window shows it averaged down to fit.
    const Figures reduced = measureAll("1920x1080x24", {720, 1280}, art, folder, engine::WindowRenderer::Auto, false);
    std::printf(
        "  a given 720x1280 stage averaged into its window on the 1920x1080 screen: still %.1f%% (%.1f%%), two "
        "small clips %.1f%% (%.1f%%), fade %.1f%% (%.1f%%)\n",
        reduced.still.appPercent, reduced.still.serverPercent, reduced.clips.appPercent, reduced.clips.serverPercent,
        reduced.fade.appPercent, reduced.fade.serverPercent);

    // The other path, for comparison: the accelerated renderer (Mesa's software GL without a GPU).
    const auto other = now.still.path == std::string("software") ? engine::WindowRenderer::Accelerated
                                                                 : engine::WindowRenderer::Software;
    const Figures otherPath = measureAll("1920x1080x24", fitted, art, folder, other, false);
    std::printf(
        "  drawn %s instead, at %s: still %.1f%% (%.1f%%), two small clips %.1f%% (%.1f%%), fade %.1f%% (%.1f%%)\n",
        otherPath.still.path.c_str(), size.c_str(), otherPath.still.appPercent, otherPath.still.serverPercent,
        otherPath.clips.appPercent, otherPath.clips.serverPercent, otherPath.fade.appPercent,
        otherPath.fade.serverPercent);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    benchmark::Shutdown();
    return 0;
}
