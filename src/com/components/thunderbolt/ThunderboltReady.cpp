// The thunderbolt panel's ready sub-panel.
#include "src/com/components/thunderbolt/ThunderboltReady.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/DesignText.hpp"

namespace brellmoor {

// Lays out four labels and a redeem button at scaled design positions, then centres the labels on
// the card's width. The card is held by reference and used again by later calls, so it must
// outlive the panel. The number label has no text id: it stays empty until setCharacterNumber
// fills it, and language changes leave it alone.
ThunderboltReady::ThunderboltReady(const engine::DisplayObject& card) : card_(card) {
    const double s = utils.scale;
    readyLabel =
        DesignText{"th_free_pass_ready", 6, 0xFFFFFF, Constants::STANDARD_0765, false, 100}.makeLabel(*this, 81);
    numberCharacterLabel = DesignText{"", 10, 0xFFCC00, Constants::STANDARD_0756, false, 71}.makeLabel(*this, 89);
    useLabel =
        DesignText{"th_use_thunderbolt", 6, 0xFFFFFF, Constants::STANDARD_0756, false, 100}.makeLabel(*this, 110);
    nowLabel = DesignText{"th_now", 8, 0xFFFFFF, Constants::STANDARD_0756, true, 100}.makeLabel(*this, 118);

    auto button = std::make_unique<AButton>();
    button->create({"thunderbolt_button"}, "redeem", SignalsManager::ON_BUTTON_CLICKED);
    button->setName("redeem");
    button->setPosition(36 * s, 130 * s);
    redeemButton = addChild(std::move(button));
    if (auto clip = assets.getAsset("ThunderboltChargedAnimation")) {
        // Taken before the clip is moved into the button's sprite, so the pointer can still be
        // used afterwards. It is null for an asset that is not an engine::Clip; such an asset is
        // shown but gets no animator.
        auto* drawn = dynamic_cast<engine::Clip*>(clip.get());
        clip->setScale(s);
        if (redeemButton->image) clip->setPosition(redeemButton->image->x(), redeemButton->image->y());
        if (drawn) drawn->gotoAndStop(1);
        redeemButton->sprite->addChild(std::move(clip));
        thunderboltChargedAnimation = drawn;
    }
    // The animator takes the clip by reference, so it is built only when there is one.
    if (thunderboltChargedAnimation)
        animator_ = std::make_unique<ClipTimedAnimator>(3, 5, *thunderboltChargedAnimation);
    repositionElements();
}

void ThunderboltReady::setCharacterNumber(int number) {
    // Number 7 is shown as "#7".
    numberCharacterLabel->set("#" + std::to_string(number));
    numberCharacterLabel->centerWith(card_);
}

void ThunderboltReady::repositionElements() {
    // centerWith also stores the card in the label, which then centres itself again after its own
    // redraws.
    for (Label* label : {readyLabel.get(), numberCharacterLabel.get(), useLabel.get(), nowLabel.get()})
        label->centerWith(card_);
}

}  // namespace brellmoor
