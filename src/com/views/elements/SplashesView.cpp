// The splash sequence: the publisher's logo for 2 s and its fade, then the studio's logo faded in,
#include "src/com/views/elements/SplashesView.hpp"

#include <cmath>

#include "engine/clip/Clip.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/Tween.hpp"

namespace brellmoor {

// Each limit belongs to the next frame up: 1023 gives default960, 1024 gives default1024, 2047
// still gives default1136 and 2048 gives default2048.
std::string SplashesView::logoFrameFor(int stageHeight) {
    if (stageHeight < 1024) return "default960";
    if (stageHeight < 1136) return "default1024";
    if (stageHeight < 2048) return "default1136";
    return "default2048";
}

SplashesView::SplashesView(std::function<void()> callback) : callback(std::move(callback)) {
    auto logo = assets.getAsset("KorvoLogo");
    // An empty sprite stands in for an absent asset, so the timing and the callback do not depend
    // on the artwork.
    if (!logo) logo = std::make_unique<engine::Sprite>();
    if (auto* clip = dynamic_cast<engine::Clip*>(logo.get())) clip->gotoAndStop(logoFrameFor(utils.stageHeight));
    logo->setPosition(utils.stageWidth * 0.5, utils.stageHeight * 0.5);
    korvoLogo = addChild(std::move(logo));
    // The total of 7 s is a 2 s wait, 1 s out, 1 s in, 2 s held and 1 s out. This wait is read
    // during construction, so changing waitTime later affects only the studio logo's hold.
    engine::Tween::to(*korvoLogo, 1.0, {{"alpha", 0.0}}, {.delay = static_cast<double>(waitTime), .onComplete = [this] {
                                                              removeChild(korvoLogo);
                                                              // Cleared because the logo has left the view; the
                                                              // destructor then skips it.
                                                              korvoLogo = nullptr;
                                                              showStudioLogo();
                                                          }});
}

// The completion handlers capture this, so the tweens must end before the view goes away.
SplashesView::~SplashesView() {
    if (korvoLogo) engine::Tween::killTweensOf(korvoLogo);
    if (quendraLogo) engine::Tween::killTweensOf(quendraLogo);
}

void SplashesView::showStudioLogo() {
    auto logo = assets.getAsset("QuendraLogo");
    if (!logo) logo = std::make_unique<engine::Sprite>();
    logo->setAlpha(0);
    // Rounded down to a whole factor: scale 4 or 6 gives 1, scale 8 gives 2.
    logo->setScale(std::floor(utils.scale / 4));
    logo->setPosition(utils.stageWidth * 0.5, utils.stageHeight * 0.5);
    quendraLogo = addChild(std::move(logo));
    engine::Tween::to(*quendraLogo, 1.0, {{"alpha", 1.0}}, {.onComplete = [this] {
        // Started only when the fade-in has ended, so the two never drive the opacity together.
        engine::Tween::to(*quendraLogo, 1.0, {{"alpha", 0.0}},
                          {.delay = static_cast<double>(waitTime), .onComplete = [this] {
                               // An empty callback is allowed; the sequence then just ends.
                               if (callback) callback();
                           }});
    }});
}

}  // namespace brellmoor
