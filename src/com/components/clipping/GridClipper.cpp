// The grid mask's boxes and tweens.
#include "src/com/components/clipping/GridClipper.hpp"

#include <cmath>

#include "engine/tween/Tween.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

// Moves the mask either at once to the grid box, centred on the stage, or by a tween that writes
// into box_ and copies it to the mask at every update. Because the tween holds pointers into box_
// and `this`, it is killed before a new placing and when the clipper is destroyed.
GridClipper::~GridClipper() { engine::Tween::killTweensOf(&box_); }

void GridClipper::place(double x, double y, double w, double h) {
    if (!maskara) return;
    maskara->setPosition(x, y);
    maskara->setWidth(w);
    maskara->setHeight(h);
}

void GridClipper::setGridBox(bool wholePixels) {
    // A tween still running would move the mask off the grid box at its next update.
    engine::Tween::killTweensOf(&box_);
    const Utils& utils = Utils::getInstance();
    const double w = utils.gridRowInfo.width, h = utils.gridRowInfo.height;
    double x = utils.stageWidth / 2.0 - w / 2, y = utils.stageHeight / 2.0 - h / 2;
    if (wholePixels) {
        // A stage 1001 wide and a grid 800 wide give x 100.5, cut to 100.
        x = std::trunc(x);
        y = std::trunc(y);
    }
    place(x, y, w, h);
}

void GridClipper::clipGridZoomIn(engine::DisplayObject*) { setGridBox(true); }

void GridClipper::unclipGrid(engine::DisplayObject*) { setGridBox(false); }

void GridClipper::updateClippingGrid(engine::DisplayObject*, const MaskBox& box) {
    engine::Tween::killTweensOf(&box_);
    box_ = box;
    const double seconds = box.speed.value_or(SPEED);
    engine::Tween::to(&box_, seconds,
                      {{&box_.x, box.toX}, {&box_.y, std::trunc(box.toY)}, {&box_.w, box.toW}, {&box_.h, box.toH}},
                      {.ease = engine::Ease::strongOut, .onUpdate = [this] { place(box_.x, box_.y, box_.w, box_.h); }});
}

void GridClipper::hideClip(engine::DisplayObject* levelHolder, const MaskBox& box) {
    updateClippingGrid(levelHolder, box);
}

}  // namespace brellmoor
