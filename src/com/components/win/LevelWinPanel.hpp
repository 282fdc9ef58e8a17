// The win panel of a newly opened level: its locked and its open picture.
#pragma once

#include "src/com/components/win/WinPanel.hpp"
#include "src/com/models/win/WinLevelModel.hpp"

namespace brellmoor {

class LevelWinPanel : public WinPanel {
public:
    // `bg` is the points panel's card (kept; the panel draws on it).
    explicit LevelWinPanel(engine::DisplayObject* bg);

    void setup(const WinLevelModel& levelModel);
    void begin() override;

    engine::Bitmap* levelLocked = nullptr;
    engine::Bitmap* levelUnlocked = nullptr;

private:
    engine::DisplayObject* bg_;
};

}  // namespace brellmoor
