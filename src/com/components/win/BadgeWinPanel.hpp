// The win panel of a newly reached power: its name and its picture.
#pragma once

#include <memory>

#include "src/com/components/win/WinPanel.hpp"
#include "src/com/models/win/WinBadgeModel.hpp"

namespace brellmoor {

class BadgeWinPanel : public WinPanel {
public:
    static constexpr double PANEL_DURATION = 3.0;

    // `bg` is the points panel's card; its width centres the texts and the picture.
    explicit BadgeWinPanel(engine::DisplayObject* bg);

    void setup(const WinBadgeModel& badgeModel);
    void begin() override;

    engine::Bitmap* badgeImage = nullptr;
    std::unique_ptr<Label> characterNumber;

private:
    void onNewLanguage(const Payload*);

    engine::DisplayObject* bg_;
};

}  // namespace brellmoor
