// Links a subtree to a stage or unlinks it, with the stage events.
#include "engine/display/StageEvents.hpp"

#include <vector>

#include "engine/core/WeakRef.hpp"
#include "engine/display/DisplayObjectContainer.hpp"

namespace engine {

namespace {
using Ref = WeakRef<DisplayObject>;

void collect(DisplayObject& node, std::vector<Ref>& out) {
    out.emplace_back(node);
    if (auto* c = node.asContainer())
        for (int i = 0; i < c->numChildren(); ++i) collect(*c->getChildAt(i), out);
}

void tell(const std::vector<Ref>& nodes, EventType type) {
    for (const Ref& ref : nodes) {
        DisplayObject* node = ref.get();
        if (!node || !node->hasEventListener(type)) continue;
        Event e;
        e.type = type;
        e.target = node;
        node->dispatchHere(e);
    }
}
}  // namespace

void StageEvents::enter(DisplayObject& top, Stage* stage) {
    top.setStage(stage);
    std::vector<Ref> nodes;
    collect(top, nodes);
    tell(nodes, EventType::AddedToStage);
}

void StageEvents::leave(DisplayObject& top) {
    std::vector<Ref> nodes;
    collect(top, nodes);
    tell(nodes, EventType::RemovedFromStage);
    // A listener may have destroyed `top` itself.
    if (DisplayObject* still = nodes.front().get()) still->setStage(nullptr);
}

}  // namespace engine
