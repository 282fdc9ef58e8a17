// The listeners one display object holds, by event type, in the order they were added.
#pragma once

#include <functional>
#include <map>

#include "engine/events/Event.hpp"
#include "engine/signal/CallbackList.hpp"
#include "engine/signal/Registration.hpp"

namespace engine {

// One CallbackList per event type, so a dispatch follows the lists' one re-entrancy rule.
class EventListeners {
public:
    using Listener = std::function<void(Event&)>;

    // Returns an id, unique in the process, for remove().
    int add(EventType type, Listener listener);
    // Adds like add() and returns a handle that removes the listener when it goes.
    [[nodiscard]] Registration connect(EventType type, Listener listener);
    bool remove(int id);
    bool has(EventType type) const;
    bool empty() const;
    bool contains(int id) const;

    // Hands each due listener of `type` to `call`, under CallbackList's rules.
    template <class F>
    void each(EventType type, F&& call) {
        auto it = lists_.find(type);
        if (it != lists_.end()) it->second.each(std::forward<F>(call));
    }

private:
    std::map<EventType, CallbackList<int, Event&>> lists_;
};

}  // namespace engine
