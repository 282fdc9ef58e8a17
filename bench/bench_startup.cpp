// Benchmark: launch to the home screen shown, headless on the virtual clock at 720 x 1280, with a
// 9 x 25 levels file (goals: under 150 ms of CPU besides the start-up's waits: the splash logos' 7 s,
// the fades, the render ticks and the database set-up's frames, each frame of them counted at what an
// idle or a drawn frame costs; under 60 MB at HOME, which the soundtrack streamed rather than decoded
// whole allows). The reference, measured first in the same run: the bare engine (an empty stage) run
// for the same number of frames, and its peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/testing/Driver.hpp"
#include "src/com/Brellmoor.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tools/pixelart/embedded/BuiltinArtFiles.hpp"
#include "tools/textdata/EmbeddedContent.hpp"

namespace {

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The program's own files, as main() registers them.
void embedLevels() {
    static bool done = false;
    if (done) return;
    registerEmbeddedContent();
    registerBuiltinArt();
    done = true;
}

struct Figures {
    double cpuMs = 0;
    double frames = 0;
    double peakMB = 0;
    double besidesWaitsMs = 0;
};
Figures firstStart;

double peakMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// An empty stage on the same headless app: CPU per frame, and the process's peak memory so far.
Figures bareEngine(int frames) {
    engine::AppOptions options;
    options.platform.dataDir = (std::filesystem::temp_directory_path() / "brellmoor-bench-startup-bare").string();
    options.platform.osName = "Linux";
    Figures f;
    const double start = cpuMs();
    {
        engine::testing::Driver driver([](engine::App&) {}, options);
        driver.advanceFrames(frames);
        f.frames = static_cast<double>(driver.app().frameCount());
    }
    f.cpuMs = cpuMs() - start;
    f.peakMB = peakMB();
    return f;
}

void BM_LaunchToHome(benchmark::State& state) {
    embedLevels();
    engine::Log::setStderr(false);
    const bool secondStart = state.range(0) == 1;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brellmoor-bench-startup";
    double frames = 0, renders = 0, idleFrameMs = 0, renderFrameMs = 0, totalMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!secondStart) std::filesystem::remove_all(folder);
        engine::AppOptions options;
        options.platform.dataDir = folder.string();
        options.platform.osName = "Linux";
        options.platform.languageTag = "en-GB";
        bool home = false;
        state.ResumeTiming();
        const double start = cpuMs();
        auto driver = std::make_unique<engine::testing::Driver>(
            [&home](engine::App& app) {
                app.stage().addChild(std::make_unique<brellmoor::Brellmoor>());
                static int owner;
                brellmoor::SignalsManager::getInstance().addCallback(
                    brellmoor::SignalsManager::ON_HOME_SHOW_FINISHED, &owner, "bench",
                    [&home](const brellmoor::Payload*) { home = true; });
            },
            options);
        while (!home && driver->now() < 120) driver->advanceFrames(1);
        totalMs = cpuMs() - start;
        frames = static_cast<double>(driver->app().frameCount());
        renders = static_cast<double>(driver->app().renderCount());
        state.PauseTiming();
        // What a frame costs when nothing happens, and when the stage is redrawn: the waits (the
        // splash, the ticks, the database frames, the fades) are made of such frames.
        const double idleStart = cpuMs();
        driver->advanceFrames(60);
        idleFrameMs = (cpuMs() - idleStart) / 60;
        // A frame that draws the whole stage: an idle frame and a full redraw.
        const double renderStart = cpuMs();
        for (int i = 0; i < 60; ++i) {
            driver->app().renderer().render(driver->stage());
            driver->advanceFrames(1);
        }
        renderFrameMs = (cpuMs() - renderStart) / 60;
        state.counters["peak_MB"] = peakMB();
        if (!secondStart)
            firstStart = {totalMs, frames, peakMB(),
                          totalMs - renders * renderFrameMs - (frames - renders) * idleFrameMs};
        brellmoor::Brellmoor::destroySingletons();
        driver.reset();
        state.ResumeTiming();
    }
    state.counters["frames_to_home"] = frames;
    state.counters["cpu_to_home_ms"] = totalMs;
    state.counters["renders_to_home"] = renders;
    state.counters["idle_frame_ms"] = idleFrameMs;
    state.counters["render_frame_ms"] = renderFrameMs;
    state.counters["cpu_besides_waits_ms"] = totalMs - renders * renderFrameMs - (frames - renders) * idleFrameMs;
}
BENCHMARK(BM_LaunchToHome)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The reference runs first, so that its peak memory is not the game's.
    engine::Log::setStderr(false);
    const Figures bare = bareEngine(1400);
    benchmark::RunSpecifiedBenchmarks();
    if (firstStart.frames > 0) {
        const double bareMs = bare.cpuMs / bare.frames * firstStart.frames;
        std::printf(
            "start-up to HOME (new save): %.0f ms of CPU over %.0f frames; the bare engine %.1f ms for as many "
            "frames; ratio %.1fx; %.0f ms besides the splash, fade and set-up waits (goal under 150 ms)\n",
            firstStart.cpuMs, firstStart.frames, bareMs, firstStart.cpuMs / bareMs, firstStart.besidesWaitsMs);
        std::printf("peak memory at HOME: %.1f MB; the bare engine %.1f MB; ratio %.2fx (goal under 60 MB)\n",
                    firstStart.peakMB, bare.peakMB, firstStart.peakMB / bare.peakMB);
    }
    benchmark::Shutdown();
    return 0;
}
