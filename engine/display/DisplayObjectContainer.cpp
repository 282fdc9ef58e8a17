// A display object with ordered children it owns.
#include "engine/display/DisplayObjectContainer.hpp"

#include <stdexcept>
#include <string>

#include "engine/display/Graphics.hpp"
#include "engine/display/StageEvents.hpp"

namespace engine {

// Keeps an ordered list of owned children in step with each child's parent pointer and stage. New
// children pass the index and ancestry checks before insertChild links them; removal runs the
// stage listeners first and unlinks afterwards, so listeners still see the child in place. Since
// those listeners can change the list, a position found before they run can't be relied on after.
// Reordering moves only the owning pointers and sends no stage events.
DisplayObjectContainer::~DisplayObjectContainer() {
    // Children go first, from the top, while this container is still whole.
    while (!children_.empty()) children_.pop_back();
}

void DisplayObjectContainer::checkNewChild(const DisplayObject* child) const {
    if (!child) throw std::invalid_argument("addChild: the child is null");
    if (child->parent()) throw std::invalid_argument("addChild: '" + child->name() + "' already has a parent");
    // The walk starts at this container, so adding it to itself is refused too; a cycle would make
    // the objects own each other and turn parent walks into endless loops.
    for (const DisplayObject* node = this; node; node = node->parent())
        if (node == child) throw std::invalid_argument("addChild: a container cannot hold one of its ancestors");
}

void DisplayObjectContainer::insertChild(std::unique_ptr<DisplayObject> child, std::size_t index) {
    DisplayObject* raw = child.get();
    raw->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    markChanged();
    // Runs last because it calls listeners, which must find the child already listed with its
    // parent set; `raw` is used because `child` was moved from.
    if (stage()) StageEvents::enter(*raw, stage());
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    std::size_t i = indexOf(child);
    // A null or foreign pointer ends here, before anything is read through it.
    if (i == children_.size()) return nullptr;
    if (child->stage()) {
        StageEvents::leave(*child);
        // A listener may have moved or removed the child meanwhile.
        i = indexOf(child);
        // The child may even have been destroyed, so its pointer is only compared here, not
        // followed. If a listener removed an earlier sibling, a child that was at 2 is now found
        // at 1.
        if (i == children_.size()) return nullptr;
    }
    std::unique_ptr<DisplayObject> out = std::move(children_[i]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    out->parent_ = nullptr;
    markChanged();
    return out;
}

std::unique_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    return removeChild(children_[checkedIndex(index, false)].get());
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    return children_[checkedIndex(index, false)].get();
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    std::size_t i = indexOf(child);
    return i == children_.size() ? -1 : static_cast<int>(i);
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    std::size_t from = indexOf(child);
    if (from == children_.size()) throw std::invalid_argument("setChildIndex: not a child of this container");
    // The target is the position after the move: in A, B, C, D, moving A to 2 gives B, C, A, D.
    std::size_t to = checkedIndex(index, false);
    if (from == to) return;
    auto moving = std::move(children_[from]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
    markChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    std::size_t ia = indexOf(a), ib = indexOf(b);
    if (ia == children_.size() || ib == children_.size())
        throw std::invalid_argument("swapChildren: not a child of this container");
    swapChildrenAt(static_cast<int>(ia), static_cast<int>(ib));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    std::size_t ia = checkedIndex(a, false), ib = checkedIndex(b, false);
    if (ia == ib) return;
    std::swap(children_[ia], children_[ib]);
    markChanged();
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* node = object; node; node = node->parent())
        if (node == this) return true;
    return false;
}

Rect DisplayObjectContainer::contentBounds() const {
    Rect r;
    if (const Graphics* g = graphicsOrNull()) r = g->bounds();
    for (const auto& c : children_) {
        Rect own = c->getBounds(c.get());
        // A child at x 10 with scaleX 2 and own bounds from 0 to 5 covers 10 to 20 here.
        if (!own.isEmpty()) r = r.united(c->localTransform().apply(own));
    }
    return r;
}

void DisplayObjectContainer::setStage(Stage* stage) {
    DisplayObject::setStage(stage);
    for (auto& c : children_) c->setStage(stage);
}

std::size_t DisplayObjectContainer::checkedIndex(int index, bool allowEnd) const {
    int limit = numChildren() + (allowEnd ? 1 : 0);
    // Tested while still signed, so a negative index can't become a huge one in the cast. With
    // three children, 3 passes only when allowEnd is set.
    if (index < 0 || index >= limit)
        throw std::out_of_range("child index " + std::to_string(index) + " is outside 0.." + std::to_string(limit - 1));
    return static_cast<std::size_t>(index);
}

std::size_t DisplayObjectContainer::indexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return children_.size();
}

}  // namespace engine
