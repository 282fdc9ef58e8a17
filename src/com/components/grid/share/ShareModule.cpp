// The share bar of the play screen and the score overlay.
#include "com/components/grid/share/ShareModule.hpp"

#include <cmath>

#include "com/components/assets/Assets.hpp"
#include "tween/Tween.hpp"

namespace brellmoor {

ShareModule::ShareModule(std::string senderID) : senderID_(std::move(senderID)) {
    auto bg = Assets::getInstance().getImage("share_bg");
    bg->setName("share_bg");
    bg_ = addChild(std::move(bg));
    const double s = utils.scale;
    facebookButton = addShareButton("facebook_button_nologged", "facebook_button", 5 * s);
    twitterButton = addShareButton("share_twitter", "twitter_button", 33 * s);
    instagramButton = addShareButton("share_instagram", "acceptInstagram", 62 * s);
    setPosition(std::floor((utils.stageWidth - bg_->width()) / 2), utils.stageHeight - bg_->height());
}

AButton* ShareModule::addShareButton(const std::string& image, const std::string& id, double x) {
    auto button = std::make_unique<AButton>();
    button->create({image}, id);
    button->sendObject.set("senderID", senderID_);
    button->setPosition(x, 4 * utils.scale);
    button->setName(id);
    return addChild(std::move(button));
}

void ShareModule::show() {
    setVisible(true);
    setY(utils.stageHeight);
    engine::Tween::to(*this, 0.5, {{"y", utils.stageHeight - bg_->height()}}, {.ease = engine::Ease::strongOut});
}

}  // namespace brellmoor
