// The thunderbolt panel's recharging sub-panel.
#include "src/com/components/thunderbolt/TimeRecharging.hpp"

#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/DesignText.hpp"

namespace brellmoor {

// Shows the recharge countdown over two text lines and a button, which switch together between
// offering the video reward and waiting. The show and hide methods each set the button's state,
// its button mode and the ids of both lines, and setLines does the text part for both. The lines
// start with the same ids that showVideoRewardButton sets. The card is held by reference and must
// outlive the panel.
TimeRecharging::TimeRecharging(const engine::DisplayObject& card) : card_(card) {
    const double s = utils.scale;
    readyLabel = DesignText{"th_charging_time", 6, 0xFFFFFF, Constants::STANDARD_0765, true, 100}.makeLabel(*this, 81);
    // Without a text id, the countdown is left alone by language changes and shows only what
    // updateTimeLeft gives it.
    countdownLabel = DesignText{"", 10, 0xFFCC00, Constants::STANDARD_0756, false, 100}.makeLabel(*this, 89);
    useLabel = DesignText{"th_watch_ad_and", 6, 0xFFFFFF, Constants::STANDARD_0756, false, 100}.makeLabel(*this, 110);
    nowLabel = DesignText{"th_recharge_now", 8, 0xFFFFFF, Constants::STANDARD_0765, true, 100}.makeLabel(*this, 118);

    auto button = std::make_unique<AButtonState>();
    button->create({"thunderbolt_videoreward", "thunderbolt_wait_recharged"}, "lightning_video_reward_button",
                   SignalsManager::ON_BUTTON_CLICKED);
    button->setName("lightning_video_reward_button");
    button->setPosition(36 * s, 130 * s);
    videoReward = addChild(std::move(button));
    repositionElements();
}

void TimeRecharging::updateTimeLeft(const std::string& text) {
    countdownLabel->set(text);
    countdownLabel->centerWith(card_);
}

void TimeRecharging::showVideoRewardButton() {
    videoReward->changeState(0);
    videoReward->setButtonMode(true);
    setLines("th_watch_ad_and", "th_recharge_now");
}

void TimeRecharging::hideVideoRewardButton() {
    videoReward->changeState(1);
    videoReward->setButtonMode(false);
    setLines("th_wait_until_is", "th_recharged");
}

void TimeRecharging::setLines(const std::string& firstId, const std::string& secondId) {
    // Both calls are needed: the new id alone would show nothing until the next language change,
    // and the new text alone would be replaced then by that of the old id.
    useLabel->changeID(firstId);
    useLabel->set(assets.getText(firstId));
    nowLabel->changeID(secondId);
    // set() does not change case, but this label was built with upperCase true and is upper-cased
    // on a language refresh. Doing it here keeps both looks the same; useLabel was built without
    // it.
    nowLabel->set(engine::UnicodeCase::toUpper(assets.getText(secondId)));
    repositionElements();
}

void TimeRecharging::repositionElements() {
    for (Label* label : {readyLabel.get(), countdownLabel.get(), useLabel.get(), nowLabel.get()})
        label->centerWith(card_);
}

}  // namespace brellmoor
