// Frames of the play screen at 720x1280 through the whole game on its own bundle: during the
// tile zoom and during a swipe along the character strip. Each game frame (update and draw) is
// timed against a bare SDL loop drawing the same pictures at the same places, taken from the
// frame just drawn, on a software renderer of the same size, in the same run. Also counts the
// frames a still play screen draws besides its share icons' idle loop (goal: none).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/clip/Clip.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/DisplayObjectContainer.hpp"
#include "engine/testing/Driver.hpp"
#include "src/com/Brellmoor.hpp"
#include "src/com/commands/RequestLevelCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/mediator/GridMediator.hpp"
#include "src/com/models/GridElementSizeModel.hpp"
#include "src/com/views/MainView.hpp"
#include "tools/pixelart/embedded/BuiltinArtFiles.hpp"
#include "tools/textdata/EmbeddedContent.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Uses a steady clock, so a change of the system time cannot distort a measurement.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The pictures a frame shows: each visible bitmap at its stage rectangle, clipped by its mask.
struct Picture {
    // Not owned: the pointer is good only while the display tree keeps the picture, so a list is
    // gathered and drawn within one timedFrame().
    const engine::BitmapData* data;
    SDL_Rect dest;
    bool clipped;
    SDL_Rect clip;
};

// Walks the tree depth first, parents before children and children in index order, so the list
// comes out from back to front. The clip is passed by value: a mask affects its node and that
// node's subtree, not its siblings.
void collect(const engine::DisplayObject& node, const engine::DisplayObject& stage, bool clipped, SDL_Rect clip,
             std::vector<Picture>& out) {
    // A hidden or fully transparent node drops its whole subtree. A mask only limits what another
    // node shows, so it is no picture itself.
    if (!node.visible() || node.alpha() <= 0 || node.isMask()) return;
    if (const auto* mask = node.mask()) {
        const engine::Rect r = mask->getBounds(&stage);
        clip = {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
        clipped = true;
    }
    // Nodes that are not bitmaps add no picture, but their children are still visited below.
    if (const auto* bitmap = dynamic_cast<const engine::Bitmap*>(&node)) {
        if (bitmap->bitmapData()) {
            const engine::Rect r = bitmap->getBounds(&stage);
            out.push_back(
                {bitmap->bitmapData().get(),
                 {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)},
                 clipped,
                 clip});
        }
    }
    if (const auto* container = node.asContainer()) {
        for (int i = 0; i < container->numChildren(); ++i)
            collect(*container->getChildAt(i), stage, clipped, clip, out);
    }
}

// A careful hand-written loop: one texture per picture made once, blending off for opaque art.
struct BareLoop {
    // The surface must be declared before the renderer, because members are initialised in this
    // order and the renderer draws into it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::map<const engine::BitmapData*, SDL_Texture*> textures;

    ~BareLoop() {
        // Textures go first: SDL_DestroyRenderer frees the textures that still belong to it, and
        // the surface has to outlast the renderer.
        for (auto& [data, texture] : textures) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void prepare(const std::vector<Picture>& pictures) {
        for (const auto& p : pictures) {
            // A picture already seen keeps its texture, so later frames upload only pictures that
            // are new.
            if (textures.count(p.data)) continue;
            SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               p.data->width(), p.data->height());
            // The last argument is the length of a row in bytes, four per pixel: a picture 48 wide
            // has rows of 192.
            SDL_UpdateTexture(t, nullptr, p.data->pixels().data(), p.data->width() * 4);
            SDL_SetTextureBlendMode(t, p.data->isFullyOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            textures[p.data] = t;
        }
    }
    void frame(const std::vector<Picture>& pictures) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // The collected pictures need not cover the whole stage, so what the last frame left must
        // be wiped.
        SDL_RenderClear(renderer);
        const SDL_Rect stage{0, 0, 720, 1280};
        for (const auto& p : pictures) {
            // A careful loop skips what falls outside the stage or its clip.
            SDL_Rect seen;
            // Only the yes or no matters here; the overlap itself is not used. A picture starting
            // at x 720 shares no pixel with the stage and is skipped.
            if (!SDL_IntersectRect(&p.dest, p.clipped ? &p.clip : &stage, &seen)) continue;
            // Set for each picture, since SDL keeps a clip until it is changed; null turns off the
            // one left by the picture before.
            SDL_RenderSetClipRect(renderer, p.clipped ? &p.clip : nullptr);
            SDL_RenderCopy(renderer, textures[p.data], nullptr, &p.dest);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        // SDL may queue drawing commands. The flush makes it carry them out now, inside the
        // measured time.
        SDL_RenderFlush(renderer);
    }
};

// Takes a copy because nth_element reorders its input. An even count yields the upper of the two
// middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Timings {
    std::vector<double> game, bare;
};

// One timed game frame and the bare loop's frame of the same pictures.
void timedFrame(engine::testing::Driver& driver, BareLoop& bare, Timings& t) {
    auto start = Clock::now();
    driver.advanceFrames(1);
    t.game.push_back(msSince(start));
    // Gathering the pictures and making textures happens between the two measurements, so neither
    // side is charged for it.
    std::vector<Picture> pictures;
    collect(driver.stage(), driver.stage(), false, {}, pictures);
    bare.prepare(pictures);
    start = Clock::now();
    bare.frame(pictures);
    t.bare.push_back(msSince(start));
}

void report(const char* what, const Timings& t) {
    // Medians keep a few slow frames from moving the result. If the bare time is 0, the ratio is
    // printed as 0 instead of dividing by it.
    const double game = median(t.game), bareMs = median(t.bare);
    std::printf("%s at 720x1280: game %.3f ms/frame, bare SDL %.3f ms/frame, ratio %.2fx (goal <= 1.00x), %zu frames\n",
                what, game, bareMs, bareMs > 0 ? game / bareMs : 0.0, t.game.size());
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 6;
    // Text that is not a number reads as 0 and is raised to 1, so at least one round is measured.
    if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));
    registerEmbeddedContent();
    registerBuiltinArt();
    namespace fs = std::filesystem;
    // The process id in the name gives runs at the same time a save folder each.
    const fs::path data = fs::temp_directory_path() / ("brellmoor-bench-play-" + std::to_string(::getpid()));
    fs::create_directories(data);
    engine::AppOptions options;
    options.headless = true;
    options.platform.stageWidth = 720;
    options.platform.stageHeight = 1280;
    options.platform.dataDir = data.string();
    options.platform.osName = "Linux";
    options.platform.languageTag = "en-GB";
    {
        // The inner block ends the driver's life before the data folder is removed.
        engine::testing::Driver driver(
            [](engine::App& app) { app.stage().addChild(std::make_unique<brellmoor::Brellmoor>()); }, options);
        using brellmoor::Constants;
        // The waits below also stop at a limit on the driver's clock, so a section that never
        // opens cannot hang the run.
        auto& nav = brellmoor::Navigator::getInstance();
        while (nav.getCurrentSection() != Constants::HOME && driver.now() < 60) driver.advanceFrames(1);
        driver.advance(2);
        {
            // The difference between two readings of the render count is the number of frames
            // really drawn in between.
            const auto b = driver.app().renderCount();
            driver.advance(1);
            std::printf("still home screen: %llu frames drawn in 60\n", driver.app().renderCount() - b);
        }
        brellmoor::RequestLevelCommand::getInstance().requestLevel("LEVEL1");
        while (nav.getCurrentSection() != Constants::GRID && driver.now() < 80) driver.advanceFrames(1);
        driver.advance(1.5);
        {
            const auto b = driver.app().renderCount();
            driver.advance(1);
            std::printf("still grid: %llu frames drawn in 60\n", driver.app().renderCount() - b);
        }
        auto* mediator = brellmoor::MainView::getInstance().gridMediator();
        auto& view = *mediator->view;
        const auto& utils = brellmoor::Utils::getInstance();
        // One loop serves all rounds, so its textures are reused from round to round.
        BareLoop bare;
        Timings zoom, swipe;
        // Each round adds 60 zoom frames, 30 in and 30 out, and 66 swipe frames, two swipes of 3 +
        // 30. Six rounds give 360 and 396.
        for (int round = 0; round < rounds; ++round) {
            // Goes through the columns in turn; from round 5 on it starts again at column 0.
            const int column = round % 5;
            driver.tap(view.xIni + column * brellmoor::GridElementSizeModel::WIDTH + 50, view.yHolderInitial + 60);
            for (int f = 0; f < 30; ++f) timedFrame(driver, bare, zoom);
            // This stretch is not timed, so what runs on after the 30 measured frames stays out of
            // the zoom's figures.
            driver.advance(0.6);
            // Swipes: three frames of drag, then the 0.5 s slide.
            for (int s = 0; s < 2; ++s) {
                // Columns 0 and 1 drag left, the others right, and both swipes of a round go the
                // same way.
                const double dir = (column < 2) ? -1 : 1;
                double x = utils.stageWidth / 2.0;
                driver.press(x, view.yZoomIn + 60);
                // Each step moves 12 pixels at an unchanged height, 36 in all before the release.
                for (int f = 0; f < 3; ++f) {
                    x += 12 * dir;
                    driver.move(x, view.yZoomIn + 60);
                    timedFrame(driver, bare, swipe);
                }
                driver.release(x, view.yZoomIn + 60);
                for (int f = 0; f < 30; ++f) timedFrame(driver, bare, swipe);
                driver.advance(0.3);
            }
            driver.key(16777238);  // back to the grid: the zoom out
            for (int f = 0; f < 30; ++f) timedFrame(driver, bare, zoom);
            driver.advance(0.6);
        }
        report("zoom tween frame", zoom);
        report("swipe frame", swipe);
        driver.advance(2);
        // The share bar's icons replay now and then by design; every other frame must draw nothing.
        auto shareIconPlays = [&view] {
            for (int icon = 1; icon <= 3; ++icon) {
                // Icons are numbered from 1. With no share module or no clip, the icon counts as
                // not playing.
                const engine::Clip* clip = view.shareModule ? view.shareModule->icon(icon) : nullptr;
                if (clip && clip->isPlaying()) return true;
            }
            return false;
        };
        unsigned long long drawn = 0, drawnBesidesIcons = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // Asked both before and after the frame: an icon that starts or ends its loop during
            // this frame explains the drawing, so the frame must not count against the goal.
            const bool playedBefore = shareIconPlays();
            const auto before = driver.app().renderCount();
            driver.advanceFrames(1);
            if (driver.app().renderCount() == before) continue;
            ++drawn;
            if (!playedBefore && !shareIconPlays()) ++drawnBesidesIcons;
        }
        std::printf(
            "still play screen: %llu frames drawn in 60, %llu of them besides the share icons' idle loop (goal 0)\n",
            drawn, drawnBesidesIcons);
        // Runs while the driver, and with it the app, still exists, the same order as in the
        // game's own main().
        brellmoor::Brellmoor::destroySingletons();
    }
    fs::remove_all(data);
    return 0;
}
