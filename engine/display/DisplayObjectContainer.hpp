// A display object with ordered children it owns; index 0 is drawn first (at the back).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace engine {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Takes ownership; returns the child as its own type. Throws std::invalid_argument for a
    // null child, one that already has a parent, or one that contains this container; then
    // the caller keeps the child.
    template <typename T>
    T* addChild(std::unique_ptr<T>&& child) {
        return addChildAt(std::move(child), numChildren());
    }
    // Index 0..numChildren(); throws std::out_of_range otherwise.
    template <typename T>
    T* addChildAt(std::unique_ptr<T>&& child, int index) {
        std::size_t at = checkedIndex(index, true);
        checkNewChild(child.get());
        T* raw = child.get();
        insertChild(std::unique_ptr<DisplayObject>(child.release()), at);
        return raw;
    }
    // Hands the child back to the caller; null when `child` is not a child of this container.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    // -1 when `child` is not a child of this container.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // The first child with this name, or null.
    DisplayObject* getChildByName(std::string_view name) const;
    // True for this container itself and every object below it.
    bool contains(const DisplayObject* object) const;

    // mouseChildren=false: the pointer never targets a child; this container is the target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect contentBounds() const override;
    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

protected:
    void setStage(Stage* stage) override;

private:
    void checkNewChild(const DisplayObject* child) const;
    void insertChild(std::unique_ptr<DisplayObject> child, std::size_t index);
    std::size_t checkedIndex(int index, bool allowEnd) const;
    std::size_t indexOf(const DisplayObject* child) const;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace engine
