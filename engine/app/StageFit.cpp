// Which stage sizes an app lays out on, and which of them a window takes on a screen.
#include "engine/app/StageFit.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Chooses a stage size in pixels and the window size that shows it, with a share of the screen
// held back for the window's frame. onScreen() takes the usable area to pixels for forScreen(),
// then returns to window units for windowFor(); given() skips the choice. Nothing here changes
// after construction.
bool inside(StageFit::Size a, StageFit::Size b) { return a.width <= b.width && a.height <= b.height; }

// Rounds down, so 1366x768 leaves 1297x729.
StageFit::Size room(StageFit::Size screen) {
    const double share = 1.0 - StageFit::frameMargin;
    return {static_cast<int>(std::floor(screen.width * share)), static_cast<int>(std::floor(screen.height * share))};
}
}  // namespace

StageFit::StageFit(Size smallest, std::vector<Size> windowStages)
    : smallest_(smallest), windowStages_(std::move(windowStages)) {}

bool StageFit::accepts(Size stage) const { return stage.width < stage.height && inside(smallest_, stage); }

std::string StageFit::acceptedRange() const {
    return "taller than wide and at least " + std::to_string(smallest_.width) + "x" + std::to_string(smallest_.height);
}

StageFit::Size StageFit::forScreen(Size screen) const {
    if (windowStages_.empty()) return smallest_;
    const Size free = room(screen);
    Size chosen = windowStages_.front();
    // The last stage that fits wins, so the list must run from smallest to largest.
    for (const Size& stage : windowStages_)
        if (inside(stage, free)) chosen = stage;
    return chosen;
}

StageFit::Size StageFit::windowFor(Size stage, Size screen) {
    const Size free = room(screen);
    if (free.width <= 0 || free.height <= 0 || inside(stage, free)) return stage;
    // The tighter side decides: 640x960 on a 1000x506 screen has 950x480 free, so the scale is 0.5
    // and the window 320x480.
    const double scale =
        std::min(static_cast<double>(free.width) / stage.width, static_cast<double>(free.height) / stage.height);
    return {std::max(1, static_cast<int>(stage.width * scale)), std::max(1, static_cast<int>(stage.height * scale))};
}

StageFit::Window StageFit::onScreen(Size usable, double density) const {
    const Size stage = forScreen({static_cast<int>(usable.width * density), static_cast<int>(usable.height * density)});
    // At density 2 a 640x960 stage becomes a 320x480 window, still one stage pixel per screen
    // pixel.
    const Size inUnits{static_cast<int>(std::lround(stage.width / density)),
                       static_cast<int>(std::lround(stage.height / density))};
    return {stage, windowFor(inUnits, usable)};
}

StageFit::Window StageFit::given(Size stage, Size usable) { return {stage, windowFor(stage, usable)}; }

}  // namespace engine
