// The win panel of a newly reached power: its name and its picture.
#include "src/com/components/win/BadgeWinPanel.hpp"

#include <cmath>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/win/PictureSwap.hpp"

namespace brellmoor {

BadgeWinPanel::BadgeWinPanel(engine::DisplayObject* bg) : bg_(bg) {
    const double s = utils.scale;
    const int cardWidth = static_cast<int>(bg_->width());
    descriptionText = label(*content, "win_new_badge_aquired", 6, 0x83CC3F, Constants::STANDARD_0756, false, cardWidth);
    descriptionText->setY(12 * s);
    characterNumber = label(*content, "", 6, 0xFFFFFF, Constants::STANDARD_0756, false, cardWidth);
    characterNumber->setY(23 * s);
    badgeImage = picture(*content, "badge-1", 0, 0);
    // Every power's picture is the size of the first one, so its offset is taken once.
    badgeImage->setPosition(std::floor(bg_->width() / 2 - badgeImage->width() / 2),
                            std::floor(52 * s - badgeImage->height() / 2));
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &BadgeWinPanel::onNewLanguage);
}

void BadgeWinPanel::onNewLanguage(const Payload*) { descriptionText->setX(0); }

void BadgeWinPanel::setup(const WinBadgeModel& badgeModel) {
    characterNumber->set(assets.getText("score_badge_" + std::to_string(badgeModel.nextBadge)));
    characterNumber->setX(0);
    swapPicture(assets, *badgeImage, "badge-" + std::to_string(badgeModel.nextBadge));
}

void BadgeWinPanel::begin() {
    cancelPending();
    later(PANEL_DURATION, [this] { later(1.0, [this] { onEndAnimation(); }); });
}

}  // namespace brellmoor
