// Finds the object the pointer targets at a stage point.
//
// Only containers (Sprite, Stage, ...) are targets; a Bitmap, Shape or other leaf lends its
// area to the container that holds it. Invisible objects and masks are never hit; an object
// with alpha 0 that is visible is hit like any other. mouseEnabled=false makes an object's own
// area transparent (the pointer reaches what lies below), while its children can still be
// targets; mouseChildren=false makes the container the target for any hit in its subtree.
// Clip rects and masks limit hits to the area drawn.
#pragma once

#include "engine/graphics/Geometry.hpp"

namespace engine {

class DisplayObject;
class DisplayObjectContainer;

class HitTester {
public:
    // The target under `stagePoint` inside `root`, or null when nothing below root is hit.
    static DisplayObject* targetAt(DisplayObjectContainer& root, Point stagePoint);
    // True when any drawn area of `object`'s subtree covers the point (mouseEnabled respected).
    static bool coversPoint(const DisplayObject& object, Point stagePoint);

private:
    static DisplayObject* targetIn(DisplayObjectContainer& container, Point stagePoint);
    static bool passesClip(const DisplayObject& object, Point stagePoint);
};

}  // namespace engine
