// The win view: the congratulations title and the card on which the win panels play, with the
// skip button. It lies one stage width right of the play screen.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/components/win/BadgeWinPanel.hpp"
#include "src/com/components/win/LevelWinPanel.hpp"
#include "src/com/components/win/PointsWinPanel.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class WinInformationView : public View, public ViewInterface {
public:
    // Seconds of every panel slide.
    static constexpr double TIME = 1;

    ~WinInformationView() override;

    void renderView() override;
    void setPanelsOutOfSight();
    void setupPointsPanel(const WinPointsModel& model);
    void setupLevelPanel(const WinLevelModel& model);
    void setupBadgePanel(const WinBadgeModel& model);
    void showPanel(const std::string& panelId);
    void hidePanel(const std::string& panelId, bool isLast);
    void setTitle();
    void moveTitle();
    void doSkip();
    void enableSkipButton();
    void disableSkipButton();

    WinPanel* panel(const std::string& panelId) const;
    double parkingX() const { return 5000.0 * utils.scale; }

    PointsWinPanel* pointsPanel = nullptr;
    LevelWinPanel* levelPanel = nullptr;
    BadgeWinPanel* badgePanel = nullptr;
    engine::Sprite* titleHolder = nullptr;
    AButton* skipButton = nullptr;
    WinPanel* currentPanel = nullptr;
    std::unique_ptr<Label> titleShadow, title;

private:
    void placeOnStart(WinPanel& panel);
    void centreTitle(const Payload* = nullptr);

    std::map<std::string, WinPanel*> panels_;
};

}  // namespace brellmoor
