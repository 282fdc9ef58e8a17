// The root of the display tree: the stage size, pointer and key input, and frame-wide events.
#pragma once

#include "engine/core/WeakRef.hpp"
#include "engine/display/DisplayObjectContainer.hpp"

namespace engine {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }

    // Pointer input in stage coordinates. Down, up and move go to the target under the
    // pointer and bubble to the stage (the stage is the target where nothing else is hit,
    // so a stage listener hears every pointer-up). Click follows an up on the same target
    // that the down hit, when that target is still the one under the pointer after the up.
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    // Key input goes to the stage's listeners; returns true when one prevented the default.
    bool keyDown(int keyCode);
    bool keyUp(int keyCode);
    // Tells every object on the stage that listens for `type` (enter-frame, activate,
    // deactivate), the stage first and then the tree in drawing order.
    void broadcast(EventType type);

    bool isPointerDown() const { return pointerDown_; }

private:
    DisplayObject* targetAt(double x, double y);
    void dispatchPointer(EventType type, DisplayObject* target, double x, double y);
    // Returns whether a hearer cancelled the key's default.
    bool dispatchKey(EventType type, int keyCode);

    int width_;
    int height_;
    bool pointerDown_ = false;
    WeakRef<DisplayObject> pressed_;
};

}  // namespace engine
