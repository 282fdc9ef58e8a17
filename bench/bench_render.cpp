// Drawing a full 720x1280 stage through the display tree against a careful bare SDL loop
// that draws the same textures at the same places (blending off for opaque art), both on
// the same software renderer. Prints both and the ratio (goal: tree <= 1.0x bare).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchScene.hpp"
#include "render/Renderer.hpp"

namespace {

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void treeFrame(benchmark::State& state) {
    Target target;
    bench::SceneArt art;
    engine::Stage stage(720, 1280);
    art.build(stage);
    engine::Renderer renderer(target.renderer);
    for (auto _ : state) {
        renderer.render(stage);
        SDL_RenderFlush(target.renderer);
    }
}

void bareFrame(benchmark::State& state) {
    Target target;
    bench::SceneArt art;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    struct Item {
        SDL_Texture* texture;
        SDL_Rect dest;
    };
    std::vector<Item> items;
    for (const auto& p : art.placements) {
        SDL_Texture* t = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           p.data->width(), p.data->height());
        SDL_UpdateTexture(t, nullptr, p.data->pixels().data(), p.data->width() * 4);
        SDL_SetTextureBlendMode(t, p.data->isFullyOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        items.push_back({t, {p.x, p.y, p.w, p.h}});
    }
    for (auto _ : state) {
        // The background covers the stage, so a careful loop does not clear.
        for (const auto& item : items) SDL_RenderCopy(target.renderer, item.texture, nullptr, &item.dest);
        SDL_RenderFlush(target.renderer);
    }
    for (auto& item : items) SDL_DestroyTexture(item.texture);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                msPerFrame[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations) * 1e3;
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> msPerFrame;
};

}  // namespace

BENCHMARK(treeFrame)->Name("render/display_tree")->Unit(benchmark::kMillisecond);
BENCHMARK(bareFrame)->Name("render/bare_sdl")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto tree = reporter.msPerFrame.find("render/display_tree");
    auto bare = reporter.msPerFrame.find("render/bare_sdl");
    if (tree != reporter.msPerFrame.end() && bare != reporter.msPerFrame.end() && bare->second > 0)
        std::printf("full frame 720x1280: display tree %.3f ms, bare SDL %.3f ms, ratio %.2fx (goal <= 1.00x)\n",
                    tree->second, bare->second, tree->second / bare->second);
    benchmark::Shutdown();
    return 0;
}
