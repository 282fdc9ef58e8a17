// The loading screen: the gradient and the hero clip that rises in, and later leaves and fades out.
#include "src/com/views/sections/LoadingView.hpp"

#include <cmath>

#include "engine/clip/Clip.hpp"
#include "engine/tween/Tween.hpp"

namespace brellmoor {

// Brings a clip up over a gradient, later sends it off the top, fades the view and reports the
// end. renderView must run before hideAnimation, which does nothing without a clip. The tweens'
// callbacks capture this view, so the destructor stops those of the clip while it still exists.
LoadingView::~LoadingView() {
    if (loadingMC) engine::Tween::killTweensOf(loadingMC);
}

void LoadingView::renderView() {
    auto gradient = assets.getAsset("FondoDegradado");
    if (!gradient) gradient = std::make_unique<engine::Sprite>();
    gradient->setWidth(utils.stageWidth);
    gradient->setHeight(utils.stageHeight);
    bg = addChild(std::move(gradient));

    auto clip = assets.getAsset("HeroLoading");
    if (!clip) clip = std::make_unique<engine::Sprite>();
    clip->setScale(utils.scale + 2);
    loadingMC = addChild(std::move(clip));
    // Stopped before the height is read, so the starting place is measured on this frame.
    stopClipAtMovement();
    loadingMC->setPosition(std::floor(utils.stageWidth * 0.5), utils.stageHeight + loadingMC->height() / 2);
    engine::Tween::to(*loadingMC, 0.5, {{"y", std::floor(utils.stageHeight * 0.5)}},
                      {.ease = engine::Ease::strongOut, .delay = 0.5, .onComplete = [this] { stopClipAtMovement(); }});
}

void LoadingView::stopClipAtMovement() {
    // The plain sprite used when the asset is missing is not a Clip, so the cast gives null and
    // nothing is stopped.
    if (auto* clip = dynamic_cast<engine::Clip*>(loadingMC)) clip->gotoAndStop("movement");
}

void LoadingView::hideAnimation() {
    if (!loadingMC) return;
    engine::Tween::to(*loadingMC, 0.5, {{"y", -(loadingMC->height() / 2) - 13 * utils.scale}},
                      {.ease = engine::Ease::strongInOut, .delay = 0.5, .onComplete = [this] {
                           engine::Tween::to(*this, 0.5, {{"autoAlpha", 0.0}}, {.onComplete = [this] { onHidden(); }});
                       }});
}

void LoadingView::onHidden() {
    removeChild(bg);
    removeChild(loadingMC);
    // Cleared before the signal goes out, so hideAnimation and the destructor find no clip to use.
    bg = nullptr;
    loadingMC = nullptr;
    _sm.dispatchSignal(SignalsManager::ON_INITIAL_LOADING_FINISHED, Payload{});
}

}  // namespace brellmoor
