// One button of the levels screen: the level's picture and caption inside a shaking clip, shown
#include "src/com/components/buttons/AButtonLevel.hpp"

#include <cmath>

#include "engine/clip/Clip.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"

namespace brellmoor {

namespace {
// Draws a level button and redraws it when its state or the language changes. renderButton has to
// run first: it builds the clip, the picture and the two caption copies the other methods work on.
// setup turns a state text into a Look and applies it, while a language signal rewrites both
// captions. Both paths pass through centreCaptions, which reads the width of the picture then
// shown.
struct Look {
    int imageIndex;
    int colour;
    bool whiteShown;
    bool locked;
};

// Any text but the locked and completed ones, an unknown one included, gives the open look with
// picture 1.
Look lookOf(const std::string& state) {
    if (state == Constants::LEVEL_STATE_LOCKED) return {0, 0x818181, false, true};
    if (state == Constants::LEVEL_STATE_COMPLETED) return {2, 0x00AE00, true, false};
    return {1, 0x8E8E8E, true, false};
}
}  // namespace

AButtonLevel::AButtonLevel(std::array<std::string, 3> images, std::string id, std::string title, int num)
    : id(std::move(id)), num(num), images_(std::move(images)), title_(std::move(title)) {
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &AButtonLevel::onNewLanguage);
}

void AButtonLevel::renderButton() {
    const double s = utils.scale;
    auto made = Assets::getInstance().getAsset("ShakeyAnimation");
    if (!made) made = std::make_unique<engine::Sprite>();
    made->setName("ShakeyAnimation");
    // Taken while `made` still owns the object; after the move into addChild, made.get() is null.
    auto* container = dynamic_cast<engine::DisplayObjectContainer*>(made.get());
    if (auto* asClip = dynamic_cast<engine::Clip*>(made.get())) asClip->gotoAndStop("stop");
    clip_ = static_cast<engine::DisplayObjectContainer*>(addChild(std::move(made)));
    mc_ = container ? dynamic_cast<engine::DisplayObjectContainer*>(container->getChildByName("mc")) : nullptr;
    if (!mc_) mc_ = clip_;

    showPicture(images_[1]);
    imageWidth_ = image->width();
    mcWidth_ = mc_->width();

    auto holder = std::make_unique<engine::Sprite>();
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    captionHolder_ = mc_->addChild(std::move(holder));
    // A label drawn again goes to the top of its holder, so each caption has a holder of its own:
    // the white copy stays over the coloured one whichever of them a state or language redraws.
    engine::Sprite* colouredHolder = captionHolder_->addChild(std::make_unique<engine::Sprite>());
    engine::Sprite* whiteHolder = captionHolder_->addChild(std::make_unique<engine::Sprite>());
    LabelOptions options("", captionText(), static_cast<int>(8 * s), 0x8E8E8E, true,
                         FontManager::getInstance().getFontName(Constants::RUSSIAN_FONT), "left", false,
                         static_cast<int>(mcWidth_));
    caption_ = std::make_unique<Label>(options, *colouredHolder);
    caption_->setY(-15 * s);
    LabelOptions whiteOptions = options;
    whiteOptions.color = 0xFFFFFF;
    white_ = std::make_unique<Label>(whiteOptions, *whiteHolder);
    // The 3 is not scaled: at scale 2 the white copy sits at -33, over the coloured one at -30.
    white_->setY(-15 * s - 3);
    centreCaptions();
}

std::string AButtonLevel::captionText() const {
    return engine::UnicodeCase::toUpper(assets.getText("gameplay_level") + " " + std::to_string(num));
}

void AButtonLevel::showPicture(const std::string& name) {
    int index = 0;
    if (image) {
        // The new picture takes the old one's index, so it stays beneath the captions, which were
        // added after it.
        index = mc_->getChildIndex(image);
        mc_->removeChild(image);
    }
    auto picture = assets.getImage(name, 0);
    picture->setName(name);
    picture->setY(-picture->height());
    image = mc_->addChildAt(std::move(picture), index);
}

void AButtonLevel::centreCaptions() {
    for (Label* label : {caption_.get(), white_.get()}) label->placeDrawnCentredOn(image->width() / 2);
}

void AButtonLevel::setup(const std::string& state) {
    // Before renderButton the state is dropped, not kept for later, and isLocked stays as it was.
    if (!mc_) return;
    const Look look = lookOf(state);
    showPicture(images_[static_cast<std::size_t>(look.imageIndex)]);
    isLocked = look.locked;
    caption_->changeColor(look.colour);
    white_->changeColor(0xFFFFFF);
    white_->setVisible(look.whiteShown);
    centreCaptions();
}

void AButtonLevel::doShake() {
    // With the plain Sprite put in for a missing asset the cast gives null, and no shake plays.
    if (auto* asClip = dynamic_cast<engine::Clip*>(clip_)) asClip->gotoAndPlay("shake");
}

void AButtonLevel::onNewLanguage(const Payload*) {
    // The signal is connected in the constructor, so it can arrive before renderButton has made
    // the captions.
    if (!caption_) return;
    const std::string text = captionText();
    caption_->set(text);
    white_->set(text);
    centreCaptions();
    // The locked look has no white copy, so it is hidden again after the redraw.
    if (isLocked) white_->setVisible(false);
}

}  // namespace brellmoor
