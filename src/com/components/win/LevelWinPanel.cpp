// The win panel of a newly opened level: its locked and its open picture.
#include "src/com/components/win/LevelWinPanel.hpp"

#include "src/com/components/win/PictureSwap.hpp"

namespace brellmoor {

LevelWinPanel::LevelWinPanel(engine::DisplayObject* bg) : bg_(bg) {
    levelLocked = picture(*content, "level2_locked", 12, 11);
    levelUnlocked = picture(*content, "level2_unlocked", 62, 11);
}

void LevelWinPanel::setup(const WinLevelModel& levelModel) {
    const std::string level = "level" + std::to_string(levelModel.nextLevel);
    swapPicture(assets, *levelLocked, level + "_locked");
    swapPicture(assets, *levelUnlocked, level + "_unlocked");
}

void LevelWinPanel::begin() {
    cancelPending();
    later(3.0, [this] { later(1.0, [this] { onEndAnimation(); }); });
}

}  // namespace brellmoor
