// The share bar of the play screen and the score overlay: its build, its slide-in and the idle loop
// of its icons.
#include "src/com/components/grid/share/ShareModule.hpp"

#include "engine/clip/Clip.hpp"
#include "engine/tween/Tween.hpp"

namespace brellmoor {

namespace {
constexpr int minIconWait = 2;
constexpr int maxIconWait = 4;
}  // namespace

// The loop is only configured here, and nothing plays until startIconLoop. iconLoop_ is the last
// member declared, so it is destroyed first, while the icon fields its callback reads still exist.
ShareModule::ShareModule(std::string senderID)
    : senderID_(std::move(senderID)), iconLoop_(minIconWait, maxIconWait, [this] { playNextIcon(); }) {
    const double s = utils.scale;
    holder = addChild(std::make_unique<engine::Sprite>());
    holder->setName("shareHolder");
    auto background = assets.getImage("share_bg");
    background->setName("share_bg");
    background_ = holder->addChild(std::move(background));

    auto facebook = std::make_unique<AButtonState>();
    facebook->create({"facebook_button_nologged", "share_facebook"}, "facebook_button");
    facebookButton = holder->addChild(std::move(facebook));
    auto twitter = std::make_unique<AButton>();
    twitter->create({"share_twitter"}, "twitter_button");
    twitterButton = holder->addChild(std::move(twitter));
    auto instagram = std::make_unique<AButton>();
    instagram->create({"share_instagram"}, "acceptInstagram");
    instagramButton = holder->addChild(std::move(instagram));

    // `icon` is a reference to the member pointer, so addIcon fills facebookIcon_ and the others
    // through this table. Positions are in design pixels inside the holder: at a scale of 2 the
    // second button stands at x 66, y 8.
    const struct {
        AButton* button;
        double x;
        const char* clip;
        engine::Clip*& icon;
    } buttons[] = {{facebookButton, 5, "FacebookIconAnimation", facebookIcon_},
                   {twitterButton, 33, "TwitterIconAnimation", twitterIcon_},
                   {instagramButton, 62, "InstagramIconAnimation", instagramIcon_}};
    for (const auto& b : buttons) {
        b.button->setName(b.button->getID());
        b.button->setPosition(b.x * s, 4 * s);
        b.button->sendObject.set("senderID", senderID_);
        addIcon(*b.button, b.clip, b.icon);
    }

    // Centred on the bottom edge: on a 640 x 480 stage a 200 x 40 background puts the holder at x
    // 220, y 440.
    holder->setPosition(utils.stageWidth / 2.0 - background_->width() / 2, utils.stageHeight - background_->height());
    // show() slides to the position stored here, not to wherever the holder is at that time. A
    // host that moves the holder and still calls show() has to change yShow too.
    yShow = holder->y();
    yHide = utils.stageHeight;
    // The button heights are relative to the holder, unlike yShow and yHide. The three buttons
    // share one y, so the first one's value serves for all, and yButtonHide is the background's
    // lower edge.
    yButtonShow = facebookButton->y();
    yButtonHide = background_->height();
}

// The icon goes into the button's own sprite, so a tap on it is a tap on the button.
void ShareModule::addIcon(AButton& button, const std::string& clipName, engine::Clip*& icon) {
    auto made = assets.getAsset(clipName);
    auto* clip = dynamic_cast<engine::Clip*>(made.get());
    // Without a clip or a button sprite the asset is dropped here and the icon field stays null,
    // which playNextIcon tolerates.
    if (!clip || !button.sprite) return;
    clip->setScale(utils.scale);
    clip->gotoAndStop(1);
    icon = clip;
    button.sprite->addChild(std::move(made));
}

// The numbers match the range 1 to 3 drawn in playNextIcon; any other, such as the initial -1,
// gives null.
engine::Clip* ShareModule::icon(int animation) const {
    switch (animation) {
        case 1: return facebookIcon_;
        case 2: return twitterIcon_;
        case 3: return instagramIcon_;
        default: return nullptr;
    }
}

// Start positions are set before the tweens, which run from the current values. With a speed of
// 0.5 the bar arrives at 0.5 s and the buttons at 0.6, 0.7 and 0.8 s.
void ShareModule::show() {
    holder->setY(yHide);
    engine::Tween::to(*holder, speed, {{"y", yShow}}, {.ease = engine::Ease::strongOut});
    const double delays[] = {0.1, 0.2, 0.3};
    AButton* buttons[] = {facebookButton, twitterButton, instagramButton};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setY(yButtonHide);
        engine::TweenOptions options{.ease = engine::Ease::strongOut, .delay = delays[i]};
        // The Instagram button has the longest delay, so its end is the end of the whole show.
        // Changing the delays means choosing again which button carries this callback.
        if (buttons[i] == instagramButton) options.onComplete = [this] { startIconLoop(); };
        engine::Tween::to(*buttons[i], speed, {{"y", yButtonShow}}, options);
    }
}

void ShareModule::startIconLoop() {
    // The callback comes after each completed show, and this flag keeps a repeated show from
    // starting the loop again.
    if (loopStarted) return;
    loopStarted = true;
    iconLoop_.start();
}

// The next wait is set first; the same icon never plays twice running.
void ShareModule::playNextIcon() {
    iconLoop_.start();
    // The initial -1 lies outside 1 to 3, so the first draw excludes nothing; after 2 only 1 or 3
    // can follow.
    currentAnimation = randomIntegerWithinRangeWithException(1, 3, currentAnimation);
    if (engine::Clip* clip = icon(currentAnimation)) clip->gotoAndPlay(1);
}

}  // namespace brellmoor
