// Benchmark: one frame's advance of 1,000 running tweens (goal: under 0.2 ms a frame), beside the
// reference of the same run: a plain loop easing the same 1,000 targets' fields by hand.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/time/Ticker.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace {

using engine::Ticker;
using engine::Tween;

// A display-object-like target: properties looked up by name, as the display tree does.
class BenchTarget : public engine::Tweenable {
public:
    // These names match the branches of the getter and setter below, so a new property has to be
    // added in all three.
    bool hasTweenProperty(std::string_view name) const override {
        return name == "x" || name == "y" || name == "alpha" || name == "visible";
    }
    double getTweenProperty(std::string_view name) const override {
        if (name == "x") return x;
        if (name == "y") return y;
        if (name == "alpha") return alpha;
        // Any name not matched above reads as visibility, so callers are expected to ask
        // hasTweenProperty first.
        return visible ? 1.0 : 0.0;
    }
    void setTweenProperty(std::string_view name, double value) override {
        // Visibility travels as a number: 0 hides, and any other value, such as 0.01, shows.
        if (name == "x") x = value;
        else if (name == "y") y = value;
        else if (name == "alpha") alpha = value;
        else visible = value != 0.0;
    }
    double x = 0.0, y = 0.0, alpha = 1.0;
    bool visible = true;
};

constexpr int tweenCount = 1000;
constexpr double frameSeconds = 1.0 / 60.0;
constexpr double goalMsPerFrame = 0.2;
// Written at the end of each run of the benchmark function and read by main, which therefore
// prints the last run's figure.
double msPerFrame = 0.0;

void BM_AdvanceThousandTweens(benchmark::State& state) {
    Ticker ticker;
    // Has to come before the tweens are made, so that they land on this ticker, whose active count
    // is checked below.
    Ticker::setCurrent(&ticker);
    // Sized once and not grown afterwards, since growing would move the targets away from under
    // their running tweens.
    std::vector<BenchTarget> targets(tweenCount);
    // Long tweens with a mix of easings and properties, so all stay running.
    const engine::EaseFunction eases[] = {engine::Ease::strongOut, engine::Ease::bounceOut, engine::Ease::linear,
                                          engine::Ease::quadInOut};
    for (int i = 0; i < tweenCount; ++i) {
        engine::TweenOptions options;
        // The two remainders pair up: even targets get strongOut or linear on x and y, odd ones
        // bounceOut or quadInOut on autoAlpha. Target 6, for example, moves x and y linearly.
        options.ease = eases[i % 4];
        options.onUpdate = [] {};
        if (i % 2 == 0) {
            // At 1/60 s a frame, 1e6 s lasts 60 million iterations.
            Tween::to(targets[i], 1e6, {{"x", 500.0}, {"y", 300.0}}, options);
        } else {
            Tween::to(targets[i], 1e6, {{"autoAlpha", 0.0}}, options);
        }
    }
    double now = 0.0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        now += frameSeconds;
        // Time is simulated: each iteration moves on by one frame, however long the real work
        // took.
        ticker.update(now);
        benchmark::ClobberMemory();
    }
    // A tween that had finished would leave less work per frame and flatter the figure, so the run
    // is reported as an error.
    if (ticker.tweens().activeCount() != tweenCount) state.SkipWithError("tweens ended early");
    const double totalSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    msPerFrame = totalSeconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = msPerFrame;
    // The ticker is local, so the global pointer must be cleared before it goes out of scope.
    Ticker::setCurrent(nullptr);
}
BENCHMARK(BM_AdvanceThousandTweens)->Unit(benchmark::kMicrosecond);

double bareMsPerFrame = 0.0;

void BM_BareEasingLoop(benchmark::State& state) {
    std::vector<BenchTarget> targets(tweenCount);
    const engine::EaseFunction eases[] = {engine::Ease::strongOut, engine::Ease::bounceOut, engine::Ease::linear,
                                          engine::Ease::quadInOut};
    double now = 0.0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        now += frameSeconds;
        // The same fraction of the 1e6 s duration that the tweens have reached, so both benchmarks
        // evaluate the easings at like points.
        const double t = now / 1e6;
        for (int i = 0; i < tweenCount; ++i) {
            const double k = eases[i % 4](t);
            if (i % 2 == 0) {
                targets[i].x = 500.0 * k;
                targets[i].y = 300.0 * k;
            } else {
                targets[i].alpha = 1.0 - k;
            }
        }
        benchmark::ClobberMemory();
    }
    bareMsPerFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() * 1000.0 /
                     static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = bareMsPerFrame;
}
BENCHMARK(BM_BareEasingLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "tweens: %d running tweens advance in %.4f ms per frame (goal: under %.1f ms); a bare easing loop "
        "%.4f ms; ratio %.1fx\n",
        tweenCount, msPerFrame, goalMsPerFrame, bareMsPerFrame, msPerFrame / bareMsPerFrame);
    return 0;
}
