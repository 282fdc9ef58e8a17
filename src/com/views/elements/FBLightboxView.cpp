// The Facebook warning lightbox: a dim layer and a centred panel telling the player that sharing
#include "src/com/views/elements/FBLightboxView.hpp"

#include <cmath>

#include "engine/tween/Tween.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/text/FontManager.hpp"

namespace brellmoor {

// The text is looked up by id, and the size must already be scaled. The label shows in `holder`,
// but the caller owns the returned object and must keep it as long as it is needed.
std::unique_ptr<Label> FBLightboxView::makeLabel(const std::string& id, int size, bool wrap, const std::string& font,
                                                 const std::string& align, bool upper, int width,
                                                 engine::DisplayObjectContainer& holder) {
    LabelOptions options(id, assets.getText(id), size, 0xFFFFFF, wrap, FontManager::getInstance().getFontName(font),
                         align, upper, width);
    return std::make_unique<Label>(options, holder);
}

void FBLightboxView::renderView() {
    // Every distance below is a design measure times this scale, and positions inside the panel
    // count from the panel's own corner.
    const double s = utils.scale;
    addChild(Utils::getLighboxImage());
    panel_ = addChild(std::make_unique<engine::Sprite>());
    panel_->setName("fbWarningPanel");
    plate_ = panel_->addChild(assets.getImage("facebook_login_bg", 0));
    // With a scale of 2 and a plate 400 wide, the text gets 400 - 32 = 368.
    const int textWidth = static_cast<int>(plate_->width() - 16 * s);
    heading_ = makeLabel("fb_warning", static_cast<int>(8 * s), false, Constants::STANDARD_0756, "left", true,
                         textWidth, *panel_);
    // setY() follows the centring, so the fixed height is what counts in the end.
    heading_->centerWith(*plate_);
    heading_->setY(11 * s);
    explanation_ = makeLabel("fb_need_login", static_cast<int>(6 * s), true, Constants::STANDARD_0756, "center", false,
                             textWidth, *panel_);
    explanation_->setX(plate_->width() / 2 - explanation_->width() / 2 - 8 * s);
    explanation_->setY(25 * s);

    auto login = std::make_unique<AButton>();
    // create() must come before the placing below, which reads the button's width.
    login->create({"facebook_login_button"}, "facebook_login");
    login->setName("facebook_login");
    login_ = panel_->addChild(std::move(login));
    login_->setPosition(std::floor(plate_->width() / 2 - login_->width() / 2), 54 * s);
    // Inside the button's own sprite, so a tap on the caption is a tap on the button.
    loginCaption_ = makeLabel("fb_login", static_cast<int>(6 * s), true, Constants::STANDARD_0765, "left", true, -1,
                              *login_->sprite);
    loginCaption_->centerWith(*login_);
    loginCaption_->setY(8 * s);

    // Measured before the close button is added. That button starts above the plate's top edge, so
    // it could change the panel's measured height and move the centring.
    panel_->setPosition(std::floor(utils.stageWidth / 2.0 - panel_->width() / 2),
                        std::floor(utils.stageHeight / 2.0 - panel_->height() / 2));
    auto close = std::make_unique<AButton>();
    close->create({"close"}, "closeFBLightbox");
    close->setName("closeFBLightbox");
    AButton* closeButton = panel_->addChild(std::move(close));
    // Its right edge lies 4 units inside the plate's, and its top 10 units above it.
    closeButton->setPosition(plate_->width() - closeButton->width() - 4 * s, -10 * s);

    // Connected only now because onNewLanguage() uses the labels, the plate and the button without
    // checking them for null.
    hearings_ += _sm.connect(SignalsManager::ON_NEW_LANGUAGE_READY, this, &FBLightboxView::onNewLanguage);
    setAlpha(0);
    setVisible(false);
}

void FBLightboxView::onNewLanguage(const Payload*) {
    loginCaption_->centerWith(*login_);
    explanation_->setX(plate_->width() / 2 - explanation_->width() / 2);
}

// The view is made visible before the fade starts. `overwrite` replaces a fade-out still running,
// so a warning shown right after closing does not end up hidden.
void FBLightboxView::showWarning() {
    panel_->setVisible(true);
    setVisible(true);
    engine::Tween::to(*this, SPEED, {{"autoAlpha", 1.0}}, {.overwrite = true});
}

// Only the whole view is hidden; the panel keeps its own visible flag. Here `overwrite` cancels a
// fade-in still running.
void FBLightboxView::hideLightbox() { engine::Tween::to(*this, SPEED, {{"autoAlpha", 0.0}}, {.overwrite = true}); }

}  // namespace brellmoor
