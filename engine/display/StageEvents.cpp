// Links a subtree to a stage or unlinks it, with the stage events.
#include "engine/display/StageEvents.hpp"

#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.hpp"

namespace engine {

namespace {
using Ref = std::pair<DisplayObject*, std::weak_ptr<const void>>;

void collect(DisplayObject& node, std::vector<Ref>& out) {
    out.emplace_back(&node, node.lifetime());
    if (auto* c = node.asContainer())
        for (int i = 0; i < c->numChildren(); ++i) collect(*c->getChildAt(i), out);
}

void tell(const std::vector<Ref>& nodes, EventType type) {
    for (const auto& [node, alive] : nodes) {
        if (alive.expired() || !node->hasEventListener(type)) continue;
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
    std::weak_ptr<const void> alive = top.lifetime();
    if (!alive.expired()) top.setStage(nullptr);
}

}  // namespace engine
