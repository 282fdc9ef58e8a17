// The tutorial lightbox: five pictures shown one at a time over a dark layer, with a close and a
#include "src/com/views/elements/TutorialLightboxView.hpp"

#include <cmath>

#include "engine/tween/Tween.hpp"

namespace brellmoor {

// Builds the layer once for all steps; updateTutorial later swaps only the picture and moves the
// buttons, so it needs this call first. The buttons are added after the picture holder and
// therefore stay above every picture.
void TutorialLightboxView::renderView() {
    layer_ = addChild(std::make_unique<engine::Sprite>());
    layer_->setName("tutorialLayer");
    layer_->addChild(Utils::getLighboxImage(0.9));
    imageHolder_ = layer_->addChild(std::make_unique<engine::Sprite>());
    // The holder's origin is the stage centre, and each picture is shifted back by half its size
    // to sit centred on it.
    imageHolder_->setPosition(std::floor(utils.stageWidth / 2.0), std::floor(utils.stageHeight / 2.0));
    auto close = std::make_unique<AButton>();
    close->create({"close"}, "close_tutorial");
    close->setName("close_tutorial");
    close_ = layer_->addChild(std::move(close));
    auto advance = std::make_unique<AButton>();
    advance->create({"tutorial_continue"}, "tutorial_advance");
    advance->setName("tutorial_advance");
    continue_ = layer_->addChild(std::move(advance));
    layer_->setAlpha(0);
    layer_->setVisible(false);
}

void TutorialLightboxView::showLightbox() {
    // Made visible before the tween, so the layer is in place from the first moment of the fade.
    layer_->setVisible(true);
    engine::Tween::to(*layer_, SPEED, {{"autoAlpha", 1.0}}, {.overwrite = true});
}

void TutorialLightboxView::hideLightbox() {
    engine::Tween::to(*layer_, SPEED, {{"autoAlpha", 0.0}}, {.overwrite = true});
}

void TutorialLightboxView::updateTutorial(int next) {
    // The previous picture is taken out first, so the holder has one at most.
    if (picture_) imageHolder_->removeChild(picture_);
    auto picture = assets.getImage("tutorial_" + std::to_string(next + 1), 0);
    picture->setName("tutorial_" + std::to_string(next + 1));
    double w = picture->width(), h = picture->height();
    picture->setPosition(-std::floor(w / 2), -std::floor(h / 2));
    picture_ = imageHolder_->addChild(std::move(picture));
    // Stage pixels, whatever the display scale.
    double right = utils.stageWidth / 2.0 + w / 2;
    double top = utils.stageHeight / 2.0 - h / 2;
    double bottom = utils.stageHeight / 2.0 + h / 2;
    // For a 600 by 800 picture on a 640 by 960 stage, right is 620, top 80 and bottom 880, so
    // close goes to 499, 252 and continue to 500, 695.
    close_->setPosition(std::floor(right - 121), std::floor(top + 172));
    continue_->setPosition(std::floor(right - 120), std::floor(bottom - 185));
}

// updateTutorial does not touch this visibility, so it lasts from step to step until set again.
void TutorialLightboxView::setButtonCotinue(bool isVisible) { continue_->setVisible(isVisible); }

}  // namespace brellmoor
