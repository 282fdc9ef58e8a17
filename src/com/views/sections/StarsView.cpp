// The thunderbolt panel's view.
#include "src/com/views/sections/StarsView.hpp"

#include <cmath>

#include "engine/tween/Tween.hpp"
#include "src/com/components/buttons/AButton.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/DesignText.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/components/win/PictureSwap.hpp"

namespace brellmoor {

// A fade started by showStars may still be running and would go on writing to the holder after it
// is gone. The holder is null if renderView never ran.
StarsView::~StarsView() {
    if (holder) engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(holder));
}

void StarsView::renderView() {
    const double s = utils.scale;
    holder = addChild(std::make_unique<engine::Sprite>());
    holder->setName("starsPanel");
    holder->addChild(Utils::getLighboxImage())->setName("starsVeil");
    elementsHolder = holder->addChild(std::make_unique<engine::Sprite>());
    starsBackground = elementsHolder->addChild(makePicture(assets, "stars_background"));
    const double bgW = starsBackground->width(), bgH = starsBackground->height();
    // Rounded down so the card starts on a whole pixel: a stage 320 wide and a card 141 wide give
    // 160 - 70.5 = 89.5, so x is 89.
    elementsHolder->setPosition(std::floor(utils.stageWidth / 2.0 - bgW / 2),
                                std::floor(utils.stageHeight / 2.0 - bgH / 2));

    auto close = std::make_unique<AButton>();
    // The press goes out as a button click with the id "closeStars"; hiding the panel is left to
    // whoever hears it and calls hideStars.
    close->create({"close"}, "closeStars", SignalsManager::ON_BUTTON_CLICKED);
    close->setName("closeStars");
    close->setPosition(125 * s, -10 * s);
    elementsHolder->addChild(std::move(close));

    if (auto clip = assets.getAsset("ThunderboltIcon")) {
        // The cast has to come before the move, which empties `clip`. If the asset is not a Clip
        // it is still shown, but thunderboltIcon stays null and the state changes skip its
        // animation.
        thunderboltIcon = dynamic_cast<engine::Clip*>(clip.get());
        clip->setScale(s);
        clip->setPosition(5 * s, -12 * s);
        elementsHolder->addChild(std::move(clip));
        if (thunderboltIcon) thunderboltIcon->gotoAndPlay("charging");
    }

    thunderboltLabel = DesignText{"", 8, 0xFFFFFF, Constants::STANDARD_0756, false, 79}.makeLabel(*elementsHolder, 20);
    thunderboltLabel->set("THUNDERBOLT");
    thunderboltLabel->centerWith(*starsBackground);
    explanationLabel = DesignText{"th_trouble", 6, 0xFFFFFF, Constants::STANDARD_0756, false, 120, "center"}.makeLabel(
        *elementsHolder, 40);
    explanationLabel->setAlpha(0.7);
    placeExplanation();

    thunderboltReady = elementsHolder->addChild(std::make_unique<ThunderboltReady>(*starsBackground));
    thunderboltReady->setName("thunderboltReady");
    timeRecharging = elementsHolder->addChild(std::make_unique<TimeRecharging>(*starsBackground));
    timeRecharging->setName("timeRecharging");
    // Neither state is assumed here: the card shows no sub-panel until activateThunderbolt or
    // deactivateThunderbolt picks one.
    thunderboltReady->setVisible(false);
    timeRecharging->setVisible(false);
    hideStars();

    // Connected last, because the handler uses the explanation and both sub-panels without
    // checking that they exist.
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &StarsView::onNewLanguage);
}

void StarsView::placeExplanation() {
    // One design pixel left of the centre: with a card 140 wide, a label 120 wide and scale 1, x
    // is 70 - 60 - 1 = 9.
    explanationLabel->setX(starsBackground->width() / 2 - explanationLabel->width() / 2 - utils.scale);
}

void StarsView::showStars() {
    // Read at each showing, so the number is the current one even if it changed while the panel
    // was hidden.
    thunderboltReady->setCharacterNumber(User::getInstance().getCharacterTotalNumber());
    engine::Tween::to(*holder, 0.5, {{"autoAlpha", 1.0}});
}

void StarsView::hideStars() {
    // The running fade must be stopped first, or it would raise the alpha again after the panel
    // was hidden.
    engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(holder));
    holder->setAlpha(0);
    holder->setVisible(false);
}

// Also false before renderView, when there is no holder yet.
bool StarsView::isShown() const { return holder && holder->visible(); }

void StarsView::activateThunderbolt() {
    thunderboltReady->setVisible(true);
    timeRecharging->setVisible(false);
    if (thunderboltIcon) thunderboltIcon->gotoAndPlay("charged");
}

void StarsView::deactivateThunderbolt() {
    thunderboltReady->setVisible(false);
    timeRecharging->setVisible(true);
    if (thunderboltIcon) thunderboltIcon->gotoAndPlay("charging");
}

void StarsView::updateCounter(const Counter& o) {
    timeRecharging->updateTimeLeft(o.hours + "h:" + o.minutes + "m:" + o.seconds + "s");
}

// The labels bound to a text have redrawn themselves by now; only the placing is left.
void StarsView::onNewLanguage(const Payload*) {
    placeExplanation();
    thunderboltReady->repositionElements();
    timeRecharging->repositionElements();
}

}  // namespace brellmoor
