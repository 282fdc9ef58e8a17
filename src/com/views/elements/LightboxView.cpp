// The message lightbox: a dim layer with one centred text, faded in and out; the input shield.
#include "src/com/views/elements/LightboxView.hpp"

#include "engine/tween/Tween.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/PayloadReading.hpp"
#include "src/com/components/text/FontManager.hpp"

namespace brellmoor {

// Builds the layer that setText, showLightbox and the block-screen calls all work on, so it must
// run before any of them. The dim image goes in before the label, which keeps the text on top.
void LightboxView::renderView() {
    auto layer = std::make_unique<engine::Sprite>();
    layer->setName("lightboxLayer");
    layer_ = addChild(std::move(layer));
    layer_->addChild(Utils::getLighboxImage());
    offset_ = static_cast<int>(10 * utils.scale);
    // The field is narrower than the stage by offset_ and centred: at scale 4 on a 640 pixel
    // stage, maxW_ is 600 and x is 20.
    maxW_ = utils.stageWidth - offset_;
    LabelOptions options("", "", static_cast<int>(6 * utils.scale), 0xFFFFFF, true,
                         FontManager::getInstance().getFontName(Constants::STANDARD_0756), "center", true, maxW_);
    label_ = std::make_unique<Label>(options, *layer_);
    label_->setY(utils.stageHeight / 2.0);
    label_->setX(utils.stageWidth / 2.0 - maxW_ / 2.0);
    layer_->setAlpha(0);
    layer_->setVisible(false);
}

void LightboxView::setText(const std::string& text) {
    label_->set(text);
    // A redraw puts the label back at x 0, so the position is set again after each text.
    label_->setX(utils.stageWidth / 2.0 - maxW_ / 2.0);
}

void LightboxView::showLightbox() {
    // Visible from the request on: the screen is blocked at once.
    layer_->setVisible(true);
    engine::Tween::to(*layer_, SPEED, {{"autoAlpha", 1.0}}, {.overwrite = true});
}

void LightboxView::hideLightbox(const Payload* o) {
    double delay = secondsOr(o, "delay", 0.5);
    double speed = secondsOr(o, "speed", SPEED);
    // The layer stays visible, and keeps blocking the screen, through the delay and the fade.
    engine::Tween::to(*layer_, speed, {{"autoAlpha", 0.0}}, {.delay = delay, .overwrite = true});
}

void LightboxView::showBlockScreen() {
    // A running fade would go on changing the opacity after the values set here, so it is ended
    // first.
    engine::Tween::killTweensOf(layer_);
    layer_->setAlpha(0);
    layer_->setVisible(true);
}

void LightboxView::hideBlockScreen() {
    engine::Tween::killTweensOf(layer_);
    layer_->setAlpha(0);
    layer_->setVisible(false);
}

}  // namespace brellmoor
