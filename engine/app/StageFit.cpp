// Which stage sizes an app lays out on, and which of them a window takes on a screen.
#include "engine/app/StageFit.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
bool inside(StageFit::Size a, StageFit::Size b) { return a.width <= b.width && a.height <= b.height; }

StageFit::Size room(StageFit::Size screen) {
    const double share = 1.0 - StageFit::frameMargin;
    return {static_cast<int>(std::floor(screen.width * share)), static_cast<int>(std::floor(screen.height * share))};
}
}  // namespace

StageFit::StageFit(Size smallest, Size shape, std::vector<Size> largeSizes)
    : smallest_(smallest), shape_(shape), largeSizes_(std::move(largeSizes)) {}

bool StageFit::accepts(Size stage) const { return stage.width < stage.height && inside(smallest_, stage); }

std::string StageFit::acceptedRange() const {
    return "taller than wide and at least " + std::to_string(smallest_.width) + "x" + std::to_string(smallest_.height);
}

StageFit::Size StageFit::forScreen(Size screen) const {
    const Size free = room(screen);
    if (free.width <= 0 || free.height <= 0 || shape_.width <= 0 || shape_.height <= 0) return smallest_;
    // In whole numbers, so that 1026 high gives 577 wide (1026 x 9 / 16 = 577.1) on every machine.
    const long long fromWidth = static_cast<long long>(free.width) * shape_.height / shape_.width;
    const int height = static_cast<int>(std::min<long long>(free.height, fromWidth));
    const Size fitted{static_cast<int>(static_cast<long long>(height) * shape_.width / shape_.height), height};
    if (!accepts(fitted)) return smallest_;
    if (largeSizes_.empty() || inside(fitted, largeSizes_.front())) return fitted;
    Size chosen = fitted;
    for (const Size& size : largeSizes_)
        if (inside(size, fitted)) chosen = size;
    return chosen;
}

StageFit::Size StageFit::windowFor(Size stage, Size screen) {
    const Size free = room(screen);
    if (free.width <= 0 || free.height <= 0 || inside(stage, free)) return stage;
    const double scale =
        std::min(static_cast<double>(free.width) / stage.width, static_cast<double>(free.height) / stage.height);
    return {std::max(1, static_cast<int>(stage.width * scale)), std::max(1, static_cast<int>(stage.height * scale))};
}

StageFit::Window StageFit::onScreen(Size usable, double density) const {
    const Size stage = forScreen({static_cast<int>(usable.width * density), static_cast<int>(usable.height * density)});
    const Size inUnits{static_cast<int>(std::lround(stage.width / density)),
                       static_cast<int>(std::lround(stage.height / density))};
    return {stage, windowFor(inUnits, usable)};
}

StageFit::Window StageFit::given(Size stage, Size usable) { return {stage, windowFor(stage, usable)}; }

}  // namespace engine
