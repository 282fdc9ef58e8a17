// The thunderbolt panel's ready sub-panel: the free-pass lines, the character's number and the
// redeem button with its charged animation.
#pragma once

#include <memory>
#include <string>

#include "engine/clip/Clip.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/components/time/ClipTimedAnimator.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class ThunderboltReady : public View {
public:
    // Built for the card it lies on; its labels are centred on the card's width.
    explicit ThunderboltReady(const engine::DisplayObject& card);

    // "#" and the character's number in the game.
    void setCharacterNumber(int number);
    // Centres the ready, use and now lines again (after a language change).
    void repositionElements();

    std::unique_ptr<Label> readyLabel, numberCharacterLabel, useLabel, nowLabel;
    AButton* redeemButton = nullptr;
    engine::Clip* thunderboltChargedAnimation = nullptr;

private:
    const engine::DisplayObject& card_;
    std::unique_ptr<ClipTimedAnimator> animator_;
};

}  // namespace brellmoor
