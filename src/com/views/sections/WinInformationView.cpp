// The win view: the congratulations title and the card on which the win panels play, with the
// skip button. It lies one stage width right of the play screen.
#include "src/com/views/sections/WinInformationView.hpp"

#include <cmath>

#include "engine/tween/Tween.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"

namespace brellmoor {

// A slide or fade still running would go on writing to a panel after its destruction. The pointers
// are null if renderView never ran.
WinInformationView::~WinInformationView() {
    for (auto* p : {static_cast<WinPanel*>(pointsPanel), static_cast<WinPanel*>(levelPanel),
                    static_cast<WinPanel*>(badgePanel)}) {
        if (p) engine::Tween::killTweensOf(p);
    }
}

void WinInformationView::renderView() {
    const double s = utils.scale;
    auto& fonts = FontManager::getInstance();
    titleHolder = addChild(std::make_unique<engine::Sprite>());
    titleHolder->setName("winTitle");
    // The title only shows: taps go through it to what lies below.
    titleHolder->setMouseEnabled(false);
    const std::string text = assets.getText("win_congratulations");
    const std::string font = fonts.getFontName(Constants::STANDARD_0765);
    // The shadow is made before the title and lies one design pixel lower, so it shows as a dark
    // edge under the white letters. Both carry the same text id and must be moved together.
    titleShadow = std::make_unique<Label>(LabelOptions("win_congratulations", text, static_cast<int>(8 * s), 0x000000,
                                                       false, font, "left", true, static_cast<int>(utils.stageWidth)),
                                          *titleHolder);
    title = std::make_unique<Label>(LabelOptions("win_congratulations", text, static_cast<int>(8 * s), 0xFFFFFF, false,
                                                 font, "left", true, static_cast<int>(utils.stageWidth)),
                                    *titleHolder);
    title->setY(0);
    titleShadow->setY(s);
    centreTitle();

    // The points panel comes first because the other two are children of its contentHolder and
    // take its bg: they play on its card, move with it and vanish when it is hidden.
    pointsPanel = addChild(std::make_unique<PointsWinPanel>());
    pointsPanel->setName(Constants::WIN_PANEL_POINTS);
    levelPanel = pointsPanel->contentHolder->addChild(std::make_unique<LevelWinPanel>(pointsPanel->bg));
    levelPanel->setName(Constants::WIN_PANEL_LEVEL);
    badgePanel = pointsPanel->contentHolder->addChild(std::make_unique<BadgeWinPanel>(pointsPanel->bg));
    badgePanel->setName(Constants::WIN_PANEL_BADGE);
    panels_ = {{Constants::WIN_PANEL_POINTS, pointsPanel},
               {Constants::WIN_PANEL_LEVEL, levelPanel},
               {Constants::WIN_PANEL_BADGE, badgePanel}};

    auto button = std::make_unique<AButton>();
    button->create({"skip_win"}, "skipWin");
    button->setName("skipWin");
    // Centred under the card with 4 design pixels between: a holder at y 100, a card 200 high and
    // scale 2 put the button at 308.
    button->setPosition(std::floor((utils.stageWidth - button->width()) / 2),
                        pointsPanel->holder->y() + pointsPanel->bg->height() + 4 * s);
    skipButton = addChild(std::move(button));

    setPanelsOutOfSight();
    setTitle();
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &WinInformationView::centreTitle);
}

void WinInformationView::centreTitle(const Payload*) {
    // Centred by the drawn pixels, wherever they start inside the label's bitmap.
    for (auto* label : {titleShadow.get(), title.get()}) {
        // The holder's origin is the middle of the title, so it grows evenly to both sides. Pixels
        // starting at 3 and 100 wide give x = -53, and the text runs from -50 to 50.
        label->setX(-std::floor(label->opaqueBounds().x + label->width() / 2));
    }
}

WinPanel* WinInformationView::panel(const std::string& panelId) const {
    // An unknown id gives null, on which showPanel and hidePanel do nothing.
    auto it = panels_.find(panelId);
    return it == panels_.end() ? nullptr : it->second;
}

void WinInformationView::setPanelsOutOfSight() {
    for (const auto& [id, p] : panels_) {
        // Both the panel and its content may be sliding; either tween would move them out of their
        // parked places again.
        engine::Tween::killTweensOf(p);
        engine::Tween::killTweensOf(p->content);
        p->setX(parkingX());
        // hidePanel may have slid the content alone off the card, so it goes back to its place for
        // the next round.
        p->content->setX(0);
        p->setVisible(false);
    }
}

void WinInformationView::placeOnStart(WinPanel& p) {
    p.setX(-utils.stageWidth);
    p.setVisible(true);
    // doSkip leaves the panels at alpha 0, and parking them does not restore it.
    p.setAlpha(1);
}

void WinInformationView::setupPointsPanel(const WinPointsModel& model) {
    // The panel is filled before it is made visible at its starting place, one stage width to the
    // left.
    pointsPanel->setup(model);
    placeOnStart(*pointsPanel);
}

void WinInformationView::setupLevelPanel(const WinLevelModel& model) {
    levelPanel->setup(model);
    placeOnStart(*levelPanel);
}

void WinInformationView::setupBadgePanel(const WinBadgeModel& model) {
    badgePanel->setup(model);
    placeOnStart(*badgePanel);
}

void WinInformationView::showPanel(const std::string& panelId) {
    WinPanel* p = panel(panelId);
    if (!p) return;
    currentPanel = p;
    p->setX(-utils.stageWidth);
    // The slide waits half a second and so ends 1.5 seconds after the call, while begin() runs at
    // once and does not wait for the panel to arrive.
    engine::Tween::to(*p, TIME, {{"x", 0.0}}, {.ease = engine::Ease::strongOut, .delay = 0.5});
    p->begin();
}

void WinInformationView::hidePanel(const std::string& panelId, bool isLast) {
    WinPanel* p = panel(panelId);
    if (!p) return;
    if (isLast) {
        engine::Tween::to(*p, TIME, {{"x", double(utils.stageWidth)}},
                          {.ease = engine::Ease::strongOut, .onComplete = [p] { p->setVisible(false); }});
        return;
    }
    // The points panel must stay visible after its content has left, since the level and badge
    // panels are drawn inside it; hiding it would hide them too.
    const bool keepFrame = p == pointsPanel;
    engine::Tween::to(*p->content, TIME, {{"x", double(utils.stageWidth)}},
                      {.ease = engine::Ease::strongOut, .onComplete = [p, keepFrame] {
                           if (!keepFrame) p->setVisible(false);
                       }});
}

void WinInformationView::setTitle() {
    // A title still growing or rising would otherwise overwrite the start values set below.
    engine::Tween::killTweensOf(titleHolder);
    titleHolder->setPosition(std::floor(utils.stageWidth / 2.0), std::floor(utils.stageHeight / 2.0));
    titleHolder->setScaleX(0);
    titleHolder->setScaleY(0);
    titleHolder->setVisible(false);
}

void WinInformationView::moveTitle() {
    // For a stage 480 high, a card 200 high and scale 1 this is 240 - 100 - 20 = 120. The rise
    // waits for the half second of growth, so the two tweens run one after the other.
    const double top = utils.stageHeight / 2.0 - pointsPanel->bg->height() / 2 - 20 * utils.scale;
    titleHolder->setVisible(true);
    engine::Tween::to(*titleHolder, 0.5, {{"scaleX", 1.0}, {"scaleY", 1.0}}, {.ease = engine::Ease::strongOut});
    engine::Tween::to(*titleHolder, 0.5, {{"y", std::floor(top)}}, {.ease = engine::Ease::strongInOut, .delay = 0.5});
}

void WinInformationView::doSkip() {
    for (const auto& [id, p] : panels_) {
        engine::Tween::killTweensOf(p);
        // The three fades last equally long, and the first to finish parks every panel, which also
        // stops whatever tweens are left.
        engine::Tween::to(*p, 0.5, {{"alpha", 0.0}},
                          {.ease = engine::Ease::strongOut, .onComplete = [this] { setPanelsOutOfSight(); }});
    }
    // Null when the skip comes before any panel was shown.
    if (currentPanel) currentPanel->reset();
}

void WinInformationView::enableSkipButton() { skipButton->setActive(true); }

void WinInformationView::disableSkipButton() { skipButton->setActive(false); }

}  // namespace brellmoor
