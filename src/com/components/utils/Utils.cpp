// The stage metrics every view reads, and small helpers: dimming and filled shapes, random
// numbers in a range, vertical stacking.
#include "src/com/components/utils/Utils.hpp"

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "src/com/components/text/DynText.hpp"
#include "src/com/components/utils/Scale.hpp"
#include "src/com/models/GridElementSizeModel.hpp"

namespace brellmoor {

namespace {
// A function-local static, so it is built on first use and a caller in another file's static
// initialisation still finds it ready. It stays empty until setRandomSource fills it, and
// Utils::random tests for that.
std::function<double()>& randomSource() {
    static std::function<double()> source;
    return source;
}
}  // namespace

Utils& Utils::getInstance() { return engine::SingletonSlot<Utils>::get(Token{}); }

// Needs stageWidth and stageHeight set first. A 720 x 1280 stage gives min(4, 5) = 4, so
// characterScale is floor(3.0) = 3, a grid row 618 x 714, a character 114 x 138 and an element
// width of 126.
void Utils::setScale() {
    Scale::getInstance().setScale(stageWidth, stageHeight);
    scale = Scale::getInstance().getScale();
    // Floored so that character art is enlarged by whole numbers: scale 2 gives 1, not 1.5.
    characterScale = std::floor(scale * 0.75);
    engine::Log::line("/// SCALE " + std::to_string(static_cast<int>(scale)));
    gridRowInfo = {206 * characterScale, 238 * characterScale};
    characterInfo = {38 * characterScale, 46 * characterScale};
    GridElementSizeModel::WIDTH = 42 * characterScale;
}

void Utils::setRandomSource(std::function<double()> source) { randomSource() = std::move(source); }

double Utils::random() {
    auto& source = randomSource();
    if (source) return source();
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

std::unique_ptr<engine::Shape> Utils::getLighboxImage(double alpha) {
    auto shape = std::make_unique<engine::Shape>();
    // Read at call time, so the stage height must be known by then. On a stage taller than wide
    // the square runs past the right edge and covers it all.
    double side = getInstance().stageHeight;
    shape->graphics().fillRect(0, 0, side, side, 0x000000, alpha);
    return shape;
}

std::unique_ptr<engine::Shape> Utils::getShape(int width, int height, std::uint32_t colour) {
    auto shape = std::make_unique<engine::Shape>();
    // The mask drops everything above the 24 colour bits; the opacity comes from the last argument
    // alone.
    shape->graphics().fillRect(0, 0, width, height, colour & 0xFFFFFF, 1.0);
    return shape;
}

void verticalAlignSpaceNumber(const std::vector<engine::DisplayObject*>& items, double spacing, double xIni,
                              double yIni, bool useHeigth) {
    if (items.empty() || !items.front()) return;
    items.front()->setPosition(xIni, yIni);
    for (std::size_t i = 1; i < items.size(); ++i) {
        const engine::DisplayObject* above = items[i - 1];
        // A null item leaves a break: it is skipped, and the item after it also keeps its old
        // position, having nothing to be measured from.
        if (!items[i] || !above) continue;
        double y;
        if (auto* text = dynamic_cast<const DynText*>(above)) {
            const engine::Bitmap* drawn = text->fieldBitmap();
            // Cut to whole pixels: a text at y 10, drawn 17 high, with spacing 4.5 puts the next
            // item at 31.
            y = std::trunc(above->y() + (drawn ? drawn->height() : 0.0) + spacing);
        } else {
            y = std::trunc(above->y() + spacing);
            if (useHeigth) y += std::trunc(above->height());
        }
        items[i]->setPosition(xIni, y);
    }
}

double randomWithinRange(double min, double max) {
    if (min > max) std::swap(min, max);
    return min + Utils::random() * (max - min);
}

int randomIntegerWithinRange(int min, int max) {
    // floor and not a bare cast, which would round negatives towards zero: -1.2 becomes
    // floor(-0.7) = -1. For 0 to 4, a draw of 0.9 gives 3.6 and so 4.
    return static_cast<int>(std::floor(randomWithinRange(min, max) + 0.5));
}

int randomIntegerWithinRangeWithException(int min, int max, int exception) {
    if (min == max && min == exception) return min;  // no other value exists; never loop for ever
    int value;
    // Ends only once another value is drawn, so a fixed sequence installed for a test must contain
    // one.
    do {
        value = randomIntegerWithinRange(min, max);
    } while (value == exception);
    return value;
}

}  // namespace brellmoor
