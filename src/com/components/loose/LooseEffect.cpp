// The wrong-answer effect: a red-orange flash over the whole screen and the "wrong" plate on the
// play screen, which stays until the player acts there again.
#include "src/com/components/loose/LooseEffect.hpp"

#include <cmath>

#include "engine/tween/Tween.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"

namespace brellmoor {

// Builds both parts hidden, so nothing is seen until show(). The flash is a child of this effect,
// while the plate is handed to gridView, which then owns it; errorButton keeps only a weak
// reference to it.
LooseEffect::LooseEffect(engine::DisplayObjectContainer& gridView) {
    const double s = utils.scale;
    flash = addStretched("black_pixel", 0);
    flash->setName("looseFlash");
    flash->setColorTransform(engine::ColorTransform::tint(0xFF3300));
    flash->setVisible(false);
    // The flash only colours the screen: the taps under it go through.
    flash->setMouseEnabled(false);
    setMouseEnabled(false);

    auto plate = std::make_unique<engine::Sprite>();
    plate->setName("errorButton");
    auto image = assets.getImage("mainButton_error", 0);
    image->setName("mainButton_error");
    plateImage_ = plate->addChild(std::move(image));
    auto& fonts = FontManager::getInstance();
    // The label is built on the plate before the plate moves into gridView. The move hands over
    // the same object, so the label's parent stays valid.
    errorLabel = std::make_unique<Label>(
        LabelOptions("gameplay_wrong", assets.getText("gameplay_wrong"), static_cast<int>(6 * s), 0xFFFFFF, true,
                     fonts.getFontName(Constants::STANDARD_0756), "left", true, static_cast<int>(plateImage_->width())),
        *plate);
    errorLabel->setY(8 * s);
    centreLabel();
    // The height is read after the label is on the plate, so the label counts in it. floor keeps
    // whole coordinates: a stage 1001 wide and an image 300 wide give 350, not 350.5.
    plate->setPosition(std::floor((utils.stageWidth - plateImage_->width()) / 2),
                       std::floor(utils.stageHeight - plate->height() - 29 * s));
    plate->setAlpha(0);
    plate->setVisible(false);
    errorButton = gridView.addChild(std::move(plate));

    hearings_ += _sm.connect(SignalsManager::ON_BUTTON_CLICKED, this, &LooseEffect::onButtonClicked);
    // An arrow or grid click hides the plate whatever its payload holds, while button clicks go
    // through a handler that checks the id first.
    hearings_ += _sm.connect(SignalsManager::ON_CHARACTER_ARROW_CLICKED, this, &LooseEffect::onHider);
    hearings_ += _sm.connect(SignalsManager::ON_GRID_CLICKED, this, &LooseEffect::onHider);
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &LooseEffect::onNewLanguage);
}

LooseEffect::~LooseEffect() {
    // gridView may have destroyed the plate already, and the weak reference then gives null. If
    // the plate lives on, its fades must not outlast this effect.
    if (engine::Sprite* plate = errorButton.get()) engine::Tween::killTweensOf(plate);
}

// Needs both plateImage_ and errorLabel to be set. An image 200 wide and a label 81 wide give x =
// 59.
void LooseEffect::centreLabel() { errorLabel->setX(std::floor((plateImage_->width() - errorLabel->width()) / 2)); }

// New text can change the label's width, which makes the x worked out earlier stale.
void LooseEffect::onNewLanguage(const Payload*) { centreLabel(); }

void LooseEffect::onButtonClicked(const Payload* payload) {
    // A null payload, or one without an id (read as ""), leaves the plate up.
    if (payload && payload->text("id") == "back_button") hide();
}

void LooseEffect::show() {
    setVisible(true);
    // Each call puts the flash back to half opacity before fading it, so a second wrong answer
    // flashes again even if the first fade is still running.
    flash->setAlpha(0.5);
    flash->setVisible(true);
    engine::Tween::to(*flash, 1.0, {{"autoAlpha", 0.0}});
    engine::Sprite* plate = errorButton.get();
    if (!plate) return;
    plate->setVisible(true);
    engine::Tween::to(*plate, 0.5, {{"autoAlpha", 1.0}});
}

double LooseEffect::hide() {
    engine::Sprite* plate = errorButton.get();
    // A plate that is already invisible gets no new tween, so repeated clicks on the play screen
    // cost nothing.
    if (plate && plate->visible()) engine::Tween::to(*plate, 0.25, {{"autoAlpha", 0.0}});
    return 0;
}

}  // namespace brellmoor
