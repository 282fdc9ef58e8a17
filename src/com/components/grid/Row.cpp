// A grid row: its picture button, prize backgrounds and bolt marks.
#include "src/com/components/grid/Row.hpp"

#include "engine/tween/Tween.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/models/GridElementSizeModel.hpp"

namespace brellmoor {

namespace {
// Cell pictures are drawn at characterScale, the display scale plus this.
int cellScaleIncrement() {
    // The cast drops any fraction: a characterScale of 3.5 over a scale of 2 gives 1.
    const Utils& utils = Utils::getInstance();
    return static_cast<int>(utils.characterScale - utils.scale);
}
}  // namespace

// The order of the addChild calls sets the stacking: backgrounds at the back, bolts over them, the
// button in front. The row owns all three, and the fields are plain pointers into its children.
// `row_id` serves as the picture name, the button's id and its display name.
Row::Row(const std::string& row_id, const std::string& signal_id) {
    prizesHolder = addChild(std::make_unique<engine::Sprite>());
    trophiesHolder = addChild(std::make_unique<engine::Sprite>());
    auto button = std::make_unique<AButton>();
    button->scaleIncremental = cellScaleIncrement();
    button->create({row_id}, row_id, signal_id);
    button->hasXY = true;
    button->setupOnPress(SignalsManager::ON_GRID_PRESSED);
    gridButton = addChild(std::move(button));
    gridButton->setName(row_id);
}

// The thunderbolt case shares the gold background with prize 1. Its constant must differ from 1, 2
// and 3, since a switch with two equal case labels does not compile. Any other prize, 0 or
// negative included, gets the default.
std::string Row::backgroundOf(int prize) {
    switch (prize) {
        case Constants::THUNDERBOLT_TRIES:
        case 1: return "bg_gold";
        case 2: return "bg_silver";
        case 3: return "bg_bronze";
        default: return "bg_default";
    }
}

void Row::setWin(int prize, int col) {
    setBackground(prize, col);
    setTrophyStatic(prize, col);
}

// Adds a picture and removes none, so a second call for a column stacks another picture over the
// first. Columns count from 0: column 2 starts at 2 x WIDTH.
void Row::setBackground(int prize, int col) {
    auto picture = Assets::getInstance().getImage(backgroundOf(prize), cellScaleIncrement());
    picture->setPosition(col * GridElementSizeModel::WIDTH, 0);
    prizesHolder->addChild(std::move(picture));
}

engine::Bitmap* Row::setTrophyStatic(int prize, int col, bool isAnimated) {
    if (prize != Constants::THUNDERBOLT_TRIES) return nullptr;
    const double cs = Utils::getInstance().characterScale;
    auto picture = Assets::getInstance().getImage("bolt_mini", cellScaleIncrement());
    // The inset from the cell's corner follows the character scale: 6 pixels each way at a
    // characterScale of 2.
    picture->setPosition(col * GridElementSizeModel::WIDTH + 3 * cs, 3 * cs);
    engine::Bitmap* bolt = trophiesHolder->addChild(std::move(picture));
    if (isAnimated) {
        // The tween runs from the current alpha, so the bolt has to be transparent before it
        // starts. The returned pointer stays owned by trophiesHolder.
        bolt->setAlpha(0);
        engine::Tween::to(*bolt, 0.5, {{"alpha", 1.0}});
    }
    return bolt;
}

engine::Rect Row::contentBounds() const { return gridButton->getBounds(this); }

}  // namespace brellmoor
