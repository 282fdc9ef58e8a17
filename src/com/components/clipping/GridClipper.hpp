// The rectangular mask over the play screen's grid: set to the grid box at once, or tweened
// from one box to another.
#pragma once

#include "engine/display/DisplayObject.hpp"
#include "src/com/components/clipping/MaskBox.hpp"

namespace brellmoor {

class GridClipper {
public:
    static constexpr double SPEED = 0.5;

    GridClipper() = default;
    ~GridClipper();
    GridClipper(const GridClipper&) = delete;
    GridClipper& operator=(const GridClipper&) = delete;

    // The mask whose place and size the operations set; given once the view is rendered.
    void setMaskara(engine::DisplayObject* mask) { maskara = mask; }
    engine::DisplayObject* getMaskara() const { return maskara; }

    // The level holder argument names what is clipped; the mask alone moves.
    void clipGridZoomIn(engine::DisplayObject* levelHolder);
    void unclipGrid(engine::DisplayObject* levelHolder);
    // From the box's x, y, w, h to its toX, whole toY, toW, toH with a strong ease-out over its
    // speed (SPEED when it has none); the mask follows every update, a speed of 0 lands at once.
    void updateClippingGrid(engine::DisplayObject* levelHolder, const MaskBox& box);
    void hideClip(engine::DisplayObject* levelHolder, const MaskBox& box);

    // The box of the tween last started, as it stands now.
    const MaskBox& currentBox() const { return box_; }

private:
    void setGridBox(bool wholePixels);
    void place(double x, double y, double w, double h);

    engine::DisplayObject* maskara = nullptr;
    MaskBox box_;
};

}  // namespace brellmoor
