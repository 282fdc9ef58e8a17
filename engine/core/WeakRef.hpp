// WeakRef: a pointer to an object that may go first; it reads null once the object is destroyed.
#pragma once

#include <memory>

namespace engine {

// `T` tells its end through `std::weak_ptr<const void> lifetime() const` (every DisplayObject,
// the TweenEngine). Holding a WeakRef keeps nothing alive, and reading it after the object has
// gone is safe: get() is then null. A WeakRef never made from an object is null as well.
//     engine::WeakRef<engine::Bitmap> bitmap_;  ...  if (engine::Bitmap* b = bitmap_.get()) b->setX(0);
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object) {
        if (object) alive_ = object->lifetime();
    }
    WeakRef(T& object) : WeakRef(&object) {}

    T* get() const { return alive_.expired() ? nullptr : object_; }
    // For a reference just checked; null once the object has gone.
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakRef(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine
