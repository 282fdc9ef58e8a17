// The base of everything in the display tree.
#include "engine/display/DisplayObject.hpp"

#include <cmath>

#include "engine/core/WeakRef.hpp"
#include "engine/display/DisplayObjectContainer.hpp"
#include "engine/signal/HearerCall.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

// WeakRef tells whether the object still exists by this shared token expiring, not by the number
// in it.
DisplayObject::DisplayObject() : lifetime_(std::make_shared<int>(0)) {}

DisplayObject::~DisplayObject() {
    // A running tween would otherwise write into the freed object on the next frame.
    Tween::killTweensOf(this);
    // Mask and masked object hold raw pointers to each other, so whichever goes first must clear
    // the other's. When the mask goes, the object it masked looks different and is marked changed.
    if (mask_) mask_->maskedObject_ = nullptr;
    if (maskedObject_) {
        maskedObject_->mask_ = nullptr;
        maskedObject_->markChanged();
    }
}

void DisplayObject::setX(double v) {
    if (x_ == v) return;
    x_ = v;
    markChanged();
}

void DisplayObject::setY(double v) {
    if (y_ == v) return;
    y_ = v;
    markChanged();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double v) {
    if (scaleX_ == v) return;
    scaleX_ = v;
    markChanged();
}

void DisplayObject::setScaleY(double v) {
    if (scaleY_ == v) return;
    scaleY_ = v;
    markChanged();
}

void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}

void DisplayObject::setAlpha(double v) {
    // NaN passes through std::clamp unchanged and never equals itself, so once stored it would
    // make each later comparison here fail.
    if (std::isnan(v)) return;
    v = std::clamp(v, 0.0, 1.0);
    if (alpha_ == v) return;
    alpha_ = v;
    markChanged();
}

void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    markChanged();
}

// The content's own bounds taken through the local transform, so the size is measured in the
// parent's space and includes this object's scale.
double DisplayObject::width() const { return localTransform().apply(getBounds(this)).width; }
double DisplayObject::height() const { return localTransform().apply(getBounds(this)).height; }

// Works by changing scaleX and keeps its sign, so a mirrored object stays mirrored: content 50
// wide at scaleX -2 set to width 200 gets scaleX -4. Empty content has nothing to scale and is
// left alone, which also avoids dividing by zero.
void DisplayObject::setWidth(double v) {
    double w = getBounds(this).width;
    if (w <= 0.0) return;
    setScaleX(std::copysign(v / w, scaleX_ == 0.0 ? 1.0 : scaleX_));
}

void DisplayObject::setHeight(double v) {
    double h = getBounds(this).height;
    if (h <= 0.0) return;
    setScaleY(std::copysign(v / h, scaleY_ == 0.0 ? 1.0 : scaleY_));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

void DisplayObject::setClipRect(std::optional<Rect> rect) {
    if (clipRect_ == rect) return;
    clipRect_ = rect;
    markChanged();
}

// Keeps the link one to one and the same on both sides: this object lets go of its old mask, and a
// mask in use elsewhere is taken from the object it served. Null removes the mask.
void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == this || mask == mask_) return;
    if (mask_) mask_->maskedObject_ = nullptr;
    if (mask) {
        if (mask->maskedObject_) mask->maskedObject_->mask_ = nullptr;
        mask->maskedObject_ = this;
        // The mask may sit in another branch, which marking this object alone would not reach.
        mask->markChanged();
    }
    mask_ = mask;
    markChanged();
}

void DisplayObject::setColorTransform(const ColorTransform& t) {
    if (colorTransform_ == t) return;
    colorTransform_ = t;
    markChanged();
}

Transform2D DisplayObject::globalTransform() const {
    Transform2D t = localTransform();
    // Each parent goes on the outside of what has been gathered so far, so a point passes through
    // the innermost transform first.
    for (const DisplayObject* p = parent_; p; p = p->parent_) t = p->localTransform().combine(t);
    return t;
}

Point DisplayObject::localToGlobal(Point p) const { return globalTransform().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return globalTransform().applyInverse(p); }

// The clip is applied in this object's own space, before any transform. A null target means global
// space; any other target is reached by going up to global and back down through its inverse, so
// it need not be an ancestor.
Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rect own = contentBounds();
    if (clipRect_) own = own.intersected(*clipRect_);
    if (targetSpace == this) return own;
    if (own.isEmpty()) return {};
    Rect global = globalTransform().apply(own);
    if (!targetSpace) return global;
    return targetSpace->globalTransform().inverse().apply(global);
}

int DisplayObject::addEventListener(EventType type, EventListeners::Listener listener) {
    if (!listeners_) listeners_ = std::make_unique<EventListeners>();
    return listeners_->add(type, std::move(listener));
}

Registration DisplayObject::listen(EventType type, EventListeners::Listener listener) {
    if (!listeners_) listeners_ = std::make_unique<EventListeners>();
    return listeners_->connect(type, std::move(listener));
}

bool DisplayObject::removeEventListener(int id) { return listeners_ && listeners_->remove(id); }

bool DisplayObject::hasEventListener(EventType type) const { return listeners_ && listeners_->has(type); }

// Leaves event.target alone; dispatchBubbling() sets it.
void DisplayObject::dispatchHere(Event& event) {
    if (!listeners_) return;
    // A listener that destroys this object ends its listeners' list: the rest are skipped.
    listeners_->each(event.type, [&](const EventListeners::Listener& listener) {
        // Set again for each listener, because an earlier one may have moved this object or
        // changed the event, which would leave the local point out of date.
        event.currentTarget = this;
        if (isPointerEvent(event.type)) {
            Point local = globalToLocal({event.stageX, event.stageY});
            event.localX = local.x;
            event.localY = local.y;
        }
        callHearer("a display event", [&] { listener(event); });
    });
}

void DisplayObject::dispatchBubbling(Event& event) {
    event.target = this;
    // Collect the path first: listeners may move or destroy objects on it.
    std::vector<WeakRef<DisplayObject>> path;
    for (DisplayObject* node = this; node; node = node->parent_) path.emplace_back(node);
    for (const WeakRef<DisplayObject>& on : path) {
        DisplayObject* node = on.get();
        // A destroyed node is skipped, but its former ancestors still hear the event.
        if (!node) continue;
        node->dispatchHere(event);
        // Looked at only after the node's own dispatch, so stopping the event keeps it from the
        // ancestors.
        if (event.isPropagationStopped()) break;
    }
}

// Reads and clears the flag of this node only; those of its descendants stay set.
bool DisplayObject::consumeTreeChanged() {
    bool was = treeChanged_;
    treeChanged_ = false;
    return was;
}

void DisplayObject::markChanged() {
    // Goes all the way up even past nodes already marked: a parent's flag may have been consumed
    // while its child's is still set, and stopping early would hide the change from the parent.
    for (DisplayObject* node = this; node; node = node->parent_) node->treeChanged_ = true;
}

void DisplayObject::setStage(Stage* stage) { stage_ = stage; }

// These names must match the two chains below: a name missing there reads as 0 and is ignored when
// written.
bool DisplayObject::hasTweenProperty(std::string_view name) const {
    return name == "x" || name == "y" || name == "scaleX" || name == "scaleY" || name == "alpha" || name == "width" ||
           name == "height" || name == "visible";
}

double DisplayObject::getTweenProperty(std::string_view name) const {
    if (name == "x") return x_;
    if (name == "y") return y_;
    if (name == "scaleX") return scaleX_;
    if (name == "scaleY") return scaleY_;
    if (name == "alpha") return alpha_;
    if (name == "width") return width();
    if (name == "height") return height();
    if (name == "visible") return visible_ ? 1.0 : 0.0;
    return 0.0;
}

// Goes through the setters, so clamping and change marks apply. Width and height end up in scaleX
// and scaleY, so tweening width and scaleX together writes the same field twice. Visible turns on
// from 0.5, halfway through a linear run from 0 to 1.
void DisplayObject::setTweenProperty(std::string_view name, double value) {
    if (name == "x") setX(value);
    else if (name == "y") setY(value);
    else if (name == "scaleX") setScaleX(value);
    else if (name == "scaleY") setScaleY(value);
    else if (name == "alpha") setAlpha(value);
    else if (name == "width") setWidth(value);
    else if (name == "height") setHeight(value);
    else if (name == "visible") setVisible(value >= 0.5);
}

}  // namespace engine
