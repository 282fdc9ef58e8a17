// The listeners one display object holds.
#include "engine/events/EventListeners.hpp"

#include <algorithm>

namespace engine {

namespace {
// Keeps one listener list per event type, created on first use; ids come from this counter shared
// by all instances, so an id is enough to remove a listener without knowing its type.
int nextListenerId = 1;
}

int EventListeners::add(EventType type, Listener listener) {
    int id = nextListenerId++;
    lists_.try_emplace(type).first->second.add(id, std::move(listener));
    return id;
}

Registration EventListeners::connect(EventType type, Listener listener) {
    return lists_.try_emplace(type).first->second.connect(nextListenerId++, std::move(listener));
}

bool EventListeners::remove(int id) {
    for (auto& [type, list] : lists_) {
        if (list.remove(id)) return true;
    }
    return false;
}

bool EventListeners::has(EventType type) const {
    auto it = lists_.find(type);
    // A list stays in the map after its last listener is removed, so finding one isn't enough.
    return it != lists_.end() && !it->second.empty();
}

bool EventListeners::empty() const {
    return std::all_of(lists_.begin(), lists_.end(), [](const auto& entry) { return entry.second.empty(); });
}

bool EventListeners::contains(int id) const {
    return std::any_of(lists_.begin(), lists_.end(), [id](const auto& entry) { return entry.second.has(id); });
}

}  // namespace engine
