// The base of every screen and panel: a display container that builds itself and can be shown and hidden.
#include "src/com/views/View.hpp"

#include <cmath>

#include "engine/tween/Tween.hpp"

namespace brellmoor {

View::View() : assets(Assets::getInstance()), utils(Utils::getInstance()), _sm(SignalsManager::getInstance()) {}

View::~View() { engine::Tween::killTweensOf(this); }

engine::DisplayObject* View::addStretched(const std::string& imageId, double alpha) {
    auto picture = assets.getImage(imageId, 0);
    picture->setName(imageId);
    picture->setWidth(utils.stageWidth);
    picture->setHeight(utils.stageHeight);
    picture->setAlpha(alpha);
    return addChild(std::move(picture));
}

engine::DisplayObject* View::addCentred(const std::string& imageId) {
    auto picture = assets.getImage(imageId, 0);
    picture->setName(imageId);
    picture->setPosition(std::floor((utils.stageWidth - picture->width()) / 2),
                         std::floor((utils.stageHeight - picture->height()) / 2));
    return addChild(std::move(picture));
}

}  // namespace brellmoor
