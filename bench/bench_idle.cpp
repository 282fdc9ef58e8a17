// A frame of the app where nothing changed against a frame where the whole stage is drawn
// (goal: idle under 2% of a full redraw). Both run the whole frame: clock, ticker,
// enter-frame listeners and the render decision.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/BenchScene.hpp"
#include "bench/RatioReporter.hpp"
#include "engine/testing/Driver.hpp"

namespace {

engine::AppOptions stageOptions() {
    engine::AppOptions o;
    o.platform.stageWidth = 720;
    o.platform.stageHeight = 1280;
    return o;
}

void idleFrame(benchmark::State& state) {
    bench::SceneArt art;
    engine::testing::Driver driver([&](engine::App& app) { art.build(app.stage()); }, stageOptions());
    driver.stage().addEventListener(engine::EventType::EnterFrame, [](engine::Event&) {});
    driver.advanceFrames(2);
    auto before = driver.app().renderCount();
    for (auto _ : state) driver.app().step();
    if (driver.app().renderCount() != before) state.SkipWithError("an idle frame was drawn");
}

void fullFrame(benchmark::State& state) {
    bench::SceneArt art;
    engine::testing::Driver driver([&](engine::App& app) { art.build(app.stage()); }, stageOptions());
    // The background moves by a pixel each frame: the whole stage is drawn again.
    auto* moving = driver.stage().getChildAt(0);
    driver.stage().addEventListener(engine::EventType::EnterFrame,
                                    [moving](engine::Event&) { moving->setX(moving->x() == 0 ? -1 : 0); });
    driver.advanceFrames(2);
    for (auto _ : state) driver.app().step();
}

}  // namespace

BENCHMARK(idleFrame)->Name("frame/idle")->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(fullFrame)
    ->Name("frame/full_redraw")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto idle = reporter.medians.find("frame/idle");
    auto full = reporter.medians.find("frame/full_redraw");
    if (idle != reporter.medians.end() && full != reporter.medians.end() && full->second > 0)
        std::printf("idle frame %.2f us, full redraw %.1f us: idle is %.2f%% of a full redraw (goal < 2%%)\n",
                    idle->second, full->second, 100.0 * idle->second / full->second);
    benchmark::Shutdown();
    return 0;
}
