// The listeners one display object holds.
#include "events/EventListeners.hpp"

#include <algorithm>

namespace engine {

namespace {
int nextListenerId = 1;
}

int EventListeners::add(EventType type, Listener listener) {
    int id = nextListenerId++;
    entries_.push_back({id, type, std::move(listener)});
    return id;
}

bool EventListeners::remove(int id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    // Destroyed after the list is whole again: the listener may own an object whose destructor
    // removes listeners of its own.
    Listener gone = std::move(it->listener);
    entries_.erase(it);
    return true;
}

bool EventListeners::has(EventType type) const {
    return std::any_of(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; });
}

bool EventListeners::contains(int id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

std::vector<std::pair<int, EventListeners::Listener>> EventListeners::snapshot(EventType type) const {
    std::vector<std::pair<int, Listener>> out;
    for (const auto& e : entries_)
        if (e.type == type) out.emplace_back(e.id, e.listener);
    return out;
}

}  // namespace engine
