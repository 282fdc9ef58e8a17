// The wrong-answer flash and plate.
#include "com/components/loose/LooseEffect.hpp"

#include <cmath>

#include "com/components/assets/Assets.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/text/FontManager.hpp"
#include "com/components/utils/Utils.hpp"
#include "display/ColorTransform.hpp"
#include "tween/Tween.hpp"

namespace brellmoor {

LooseEffect::LooseEffect(engine::DisplayObjectContainer& view) {
    const Utils& utils = Utils::getInstance();
    auto& assets = Assets::getInstance();
    auto red = assets.getImage("black_pixel");
    red->setWidth(utils.stageWidth);
    red->setHeight(utils.stageHeight);
    red->setColorTransform(engine::ColorTransform::tint(0xFF3300));
    red->setVisible(false);
    red->setName("looseFlash");
    flash = addChild(std::move(red));

    plate = view.addChild(std::make_unique<engine::Sprite>());
    plate->setName("loosePlate");
    plateImage_ = plate->addChild(assets.getImage("mainButton_error"));
    auto& fonts = FontManager::getInstance();
    LabelOptions options("gameplay_wrong", assets.getText("gameplay_wrong"), 6, 0xFFFFFF, true,
                         fonts.getFontName(Constants::STANDARD_0756), "center", true,
                         static_cast<int>(plateImage_->width()));
    label_ = std::make_unique<Label>(options, *plate);
    label_->centerWith(*plateImage_);
    label_->setY(8 * utils.scale);
    plate->setPosition(std::floor((utils.stageWidth - plateImage_->width()) / 2),
                       utils.stageHeight - 29 * utils.scale - plateImage_->height());
    plate->setAlpha(0);
    plate->setVisible(false);

    auto& bus = SignalsManager::getInstance();
    bus.addCallback(SignalsManager::ON_GRID_CLICKED, this, &LooseEffect::hidePlate);
    bus.addCallback(SignalsManager::ON_CHARACTER_ARROW_CLICKED, this, &LooseEffect::hidePlate);
    bus.addCallback(SignalsManager::ON_BUTTON_CLICKED, this, &LooseEffect::onButtonClicked);
    bus.addCallback(SignalsManager::ON_NEW_LANGUAGE_READY, this, &LooseEffect::onNewLanguage);
}

LooseEffect::~LooseEffect() {
    auto& bus = SignalsManager::getInstance();
    bus.removeCallback(SignalsManager::ON_GRID_CLICKED, this, &LooseEffect::hidePlate);
    bus.removeCallback(SignalsManager::ON_CHARACTER_ARROW_CLICKED, this, &LooseEffect::hidePlate);
    bus.removeCallback(SignalsManager::ON_BUTTON_CLICKED, this, &LooseEffect::onButtonClicked);
    bus.removeCallback(SignalsManager::ON_NEW_LANGUAGE_READY, this, &LooseEffect::onNewLanguage);
    engine::Tween::killTweensOf(static_cast<engine::DisplayObject*>(flash));
}

void LooseEffect::show() {
    flash->setAlpha(0.5);
    flash->setVisible(true);
    engine::Tween::to(*flash, 1.0, {{"autoAlpha", 0.0}});
    engine::Tween::to(*plate, 0.5, {{"autoAlpha", 1.0}});
}

void LooseEffect::hidePlate(const Payload*) { engine::Tween::to(*plate, 0.25, {{"autoAlpha", 0.0}}); }

void LooseEffect::onButtonClicked(const Payload* payload) {
    if (payload && payload->text("id") == "back_button") hidePlate(payload);
}

void LooseEffect::onNewLanguage(const Payload*) { label_->centerWith(*plateImage_); }

}  // namespace brellmoor
