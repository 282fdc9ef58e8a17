// The thunderbolt panel's recharging sub-panel: the countdown and the video button that
// recharges at once, with the two lines that tell whether it is offered.
#pragma once

#include <memory>
#include <string>

#include "src/com/components/buttons/AButtonState.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class TimeRecharging : public View {
public:
    // Built for the card it lies on; its labels are centred on the card's width.
    explicit TimeRecharging(const engine::DisplayObject& card);

    // The countdown text, centred.
    void updateTimeLeft(const std::string& text);
    // The video button offered: it fires on press, under "th_watch_ad_and" / "th_recharge_now".
    void showVideoRewardButton();
    // Not offered: presses do nothing, under "th_wait_until_is" / "th_recharged".
    void hideVideoRewardButton();
    bool isVideoRewardButtonShown() const { return videoReward->buttonMode(); }
    // Centres the first, second and charging lines again (after a language change).
    void repositionElements();

    std::unique_ptr<Label> readyLabel, countdownLabel, useLabel, nowLabel;
    AButtonState* videoReward = nullptr;

private:
    void setLines(const std::string& firstId, const std::string& secondId);

    const engine::DisplayObject& card_;
};

}  // namespace brellmoor
