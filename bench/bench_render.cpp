// Drawing a full 720x1280 stage through the display tree against a careful bare SDL loop
// that draws the same pictures at the same places (blending off for opaque art) with SDL's
// software renderer, both into the same kind of surface. The tree draws with its own copy and
// blend loops, whose cost per pixel does not depend on which of SDL's blitters a picture
// happens to take. Prints both and the ratio (goal: tree <= 1.0x bare).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/BenchScene.hpp"
#include "bench/RatioReporter.hpp"
#include "engine/render/Renderer.hpp"

namespace {

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// One full frame through the display tree.
struct TreeLoop {
    Target target;
    bench::SceneArt art;
    engine::Stage stage{720, 1280};
    engine::Renderer renderer{target.surface};
    TreeLoop() { art.build(stage); }
    void frame() { renderer.render(stage); }
};

// The same frame drawn by hand: textures made once, blending off for opaque ones.
struct BareLoop {
    struct Item {
        SDL_Texture* texture;
        SDL_Rect dest;
    };
    Target target;
    bench::SceneArt art;
    std::vector<Item> items;
    BareLoop() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        for (const auto& p : art.placements) {
            SDL_Texture* t = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               p.data->width(), p.data->height());
            SDL_UpdateTexture(t, nullptr, p.data->pixels().data(), p.data->width() * 4);
            SDL_SetTextureBlendMode(t, p.data->isFullyOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            items.push_back({t, {p.x, p.y, p.w, p.h}});
        }
    }
    ~BareLoop() {
        for (auto& item : items) SDL_DestroyTexture(item.texture);
    }
    void frame() {
        // The background covers the stage, so a careful loop does not clear.
        for (const auto& item : items) SDL_RenderCopy(target.renderer, item.texture, nullptr, &item.dest);
        SDL_RenderFlush(target.renderer);
    }
};

void treeFrame(benchmark::State& state) {
    TreeLoop loop;
    for (auto _ : state) loop.frame();
}

void bareFrame(benchmark::State& state) {
    BareLoop loop;
    for (auto _ : state) loop.frame();
}

// Frames of both loops taken in turn, so that both see the same machine load; medians in ms.
std::pair<double, double> pairedMedians(int rounds) {
    TreeLoop tree;
    BareLoop bare;
    std::vector<double> treeMs, bareMs;
    auto time = [](auto& loop) {
        auto start = std::chrono::steady_clock::now();
        loop.frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < rounds; ++i) {
        // Which goes first alternates, so neither gains from the other's warm caches.
        if (i % 2 == 0) {
            treeMs.push_back(time(tree));
            bareMs.push_back(time(bare));
        } else {
            bareMs.push_back(time(bare));
            treeMs.push_back(time(tree));
        }
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {median(treeMs), median(bareMs)};
}

}  // namespace

BENCHMARK(treeFrame)
    ->Name("render/display_tree")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(bareFrame)
    ->Name("render/bare_sdl")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto tree = reporter.medians.find("render/display_tree");
    auto bare = reporter.medians.find("render/bare_sdl");
    if (tree != reporter.medians.end() && bare != reporter.medians.end() && bare->second > 0)
        std::printf("full frame 720x1280: display tree %.3f ms, bare SDL %.3f ms, ratio %.2fx (goal <= 1.00x)\n",
                    tree->second, bare->second, tree->second / bare->second);
    auto [treeMs, bareMs] = pairedMedians(1000);
    std::printf("paired, 1000 frames each in turn: display tree %.3f ms, bare SDL %.3f ms, ratio %.2fx\n", treeMs,
                bareMs, treeMs / bareMs);
    benchmark::Shutdown();
    return 0;
}
