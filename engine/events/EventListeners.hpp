// The listeners one display object holds, by event type, in the order they were added.
#pragma once

#include <functional>
#include <vector>

#include "events/Event.hpp"

namespace engine {

class EventListeners {
public:
    using Listener = std::function<void(Event&)>;

    // Returns an id, unique in the process, for remove().
    int add(EventType type, Listener listener);
    bool remove(int id);
    bool has(EventType type) const;
    bool empty() const { return entries_.empty(); }
    // Copies of the listeners of `type` with their ids, so a dispatch survives removals.
    std::vector<std::pair<int, Listener>> snapshot(EventType type) const;
    bool contains(int id) const;

private:
    struct Entry {
        int id;
        EventType type;
        Listener listener;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
