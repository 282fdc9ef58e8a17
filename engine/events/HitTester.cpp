// Finds the object the pointer targets at a stage point.
#include "engine/events/HitTester.hpp"

#include "engine/display/DisplayObjectContainer.hpp"
#include "engine/display/Graphics.hpp"

namespace engine {

namespace {
// An object shrunk to nothing on either axis covers no point: its inverse transform would map every
// stage point onto its origin.
bool collapsed(const DisplayObject& object) { return object.scaleX() == 0.0 || object.scaleY() == 0.0; }
}  // namespace

// Both tests must pass, but they work in different spaces: the clip rect is compared with the
// point in the object's local space, while the mask's bounds from getBounds(nullptr) are compared
// with the stage point itself. Only the mask's bounding rectangle counts, not its shape.
bool HitTester::passesClip(const DisplayObject& object, Point stagePoint) {
    if (object.clipRect()) {
        Point local = object.globalToLocal(stagePoint);
        if (!object.clipRect()->contains(local.x, local.y)) return false;
    }
    if (const DisplayObject* mask = object.mask()) {
        if (!mask->getBounds(nullptr).contains(stagePoint.x, stagePoint.y)) return false;
    }
    return true;
}

// Answers yes or no for a whole subtree, where targetIn picks the object. A leaf with the mouse
// disabled covers nothing, but a disabled container goes on to its children, and loses only its
// own graphics.
bool HitTester::coversPoint(const DisplayObject& object, Point stagePoint) {
    if (!object.visible() || object.isMask() || collapsed(object) || !passesClip(object, stagePoint)) return false;
    const DisplayObjectContainer* container = object.asContainer();
    if (!container && !object.mouseEnabled()) return false;
    Point local = object.globalToLocal(stagePoint);
    if (container) {
        for (int i = container->numChildren() - 1; i >= 0; --i)
            if (coversPoint(*container->getChildAt(i), stagePoint)) return true;
        const Graphics* g = object.graphicsOrNull();
        return object.mouseEnabled() && g && g->hits(local);
    }
    if (const Graphics* g = object.graphicsOrNull()) return g->hits(local);
    return object.contentBounds().contains(local.x, local.y);
}

// Walks children from last to first, so a later child wins over an earlier one, and the
// container's own graphics come last. A null from an inner container does not end the search; the
// siblings before it are still tried.
DisplayObject* HitTester::targetIn(DisplayObjectContainer& container, Point stagePoint) {
    if (!container.visible() || container.isMask() || collapsed(container) || !passesClip(container, stagePoint))
        return nullptr;
    if (!container.mouseChildren()) {
        return container.mouseEnabled() && coversPoint(container, stagePoint) ? &container : nullptr;
    }
    for (int i = container.numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = container.getChildAt(i);
        if (DisplayObjectContainer* inner = child->asContainer()) {
            // A leaf hit returns the container, so it counts only while the container's own mouse
            // is enabled; inner containers are searched either way.
            if (DisplayObject* t = targetIn(*inner, stagePoint)) return t;
        } else if (container.mouseEnabled() && coversPoint(*child, stagePoint)) {
            return &container;
        }
    }
    const Graphics* g = container.graphicsOrNull();
    if (container.mouseEnabled() && g && g->hits(container.globalToLocal(stagePoint))) return &container;
    return nullptr;
}

DisplayObject* HitTester::targetAt(DisplayObjectContainer& root, Point stagePoint) {
    return targetIn(root, stagePoint);
}

}  // namespace engine
