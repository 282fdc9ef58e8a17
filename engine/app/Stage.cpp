// The root of the display tree.
#include "engine/app/Stage.hpp"

#include <vector>

#include "engine/events/HitTester.hpp"

namespace engine {

Stage::Stage(int width, int height) : width_(width), height_(height) {
    setName("stage");
    // The stage is its own stage, so the target->stage() == this test in pointerUp also holds for
    // a click on empty background.
    setStage(this);
}

// Never null: a point that hits nothing belongs to the stage, so the pointer methods use the
// result unchecked.
DisplayObject* Stage::targetAt(double x, double y) {
    DisplayObject* t = HitTester::targetAt(*this, {x, y});
    return t ? t : this;
}

void Stage::dispatchPointer(EventType type, DisplayObject* target, double x, double y) {
    Event e;
    e.type = type;
    e.stageX = x;
    e.stageY = y;
    target->dispatchBubbling(e);
}

void Stage::pointerDown(double x, double y) {
    DisplayObject* target = targetAt(x, y);
    pointerDown_ = true;
    pressed_ = target;
    dispatchPointer(EventType::PointerDown, target, x, y);
}

void Stage::pointerUp(double x, double y) {
    DisplayObject* target = targetAt(x, y);
    // pointerDown_ rules out a release without a press. The press state is cleared before the
    // listeners run, so a press made inside one of them is not wiped afterwards.
    bool click = pointerDown_ && pressed_.get() == target;
    pointerDown_ = false;
    pressed_.reset();
    // A listener may destroy the target, so this reference has to be tested before target is used
    // again.
    const WeakRef<DisplayObject> released(target);
    dispatchPointer(EventType::PointerUp, target, x, y);
    // An up listener may have removed, hidden or covered the target: a click needs the press and
    // the release on one object that is still the one shown under the pointer.
    if (click && released && target->stage() == this && targetAt(x, y) == target)
        dispatchPointer(EventType::Click, target, x, y);
}

void Stage::pointerMove(double x, double y) { dispatchPointer(EventType::PointerMove, targetAt(x, y), x, y); }

bool Stage::keyDown(int keyCode) { return dispatchKey(EventType::KeyDown, keyCode); }

bool Stage::keyUp(int keyCode) { return dispatchKey(EventType::KeyUp, keyCode); }

// Keys go to the stage's own listeners, not to the object under the pointer. The result tells the
// caller whether to skip the key's default action.
bool Stage::dispatchKey(EventType type, int keyCode) {
    Event e;
    e.type = type;
    e.target = this;
    e.keyCode = keyCode;
    dispatchHere(e);
    return e.isDefaultPrevented();
}

namespace {
// Parents come before their children, and children in index order; broadcast delivers in this
// order.
void collectListening(DisplayObject& node, EventType type, std::vector<WeakRef<DisplayObject>>& out) {
    if (node.hasEventListener(type)) out.emplace_back(node);
    if (auto* c = node.asContainer())
        for (int i = 0; i < c->numChildren(); ++i) collectListening(*c->getChildAt(i), type, out);
}
}  // namespace

// Collects first and dispatches afterwards, because listeners may add, remove or destroy objects
// while the tree is being walked. Destroyed nodes are skipped; nodes added meanwhile wait for the
// next broadcast.
void Stage::broadcast(EventType type) {
    std::vector<WeakRef<DisplayObject>> due;
    collectListening(*this, type, due);
    for (const WeakRef<DisplayObject>& ref : due) {
        DisplayObject* node = ref.get();
        if (!node) continue;
        Event e;
        e.type = type;
        e.target = node;
        node->dispatchHere(e);
    }
}

}  // namespace engine
