// The one callback list under signals, display-object listeners and the game's bus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/signal/HearerCall.hpp"
#include "engine/signal/Registration.hpp"

namespace engine {

// An ordered list of callbacks, each held at most once under a key (compared with ==).
//
// Re-entrancy, the same for every list:
// - a send calls the callbacks held when it began, in the order they were added; one added
//   during the send is called by the next send only;
// - a callback removed during a send is not called by it if it has not been reached, and is
//   destroyed only when no send is walking the list (it may own the object being removed);
// - a callback may send again (the inner send follows the same rules), add or remove
//   callbacks, and destroy the list itself: the callbacks after it are then skipped;
// - a callback that throws is logged and the send goes on (callHearer); walks by each() wrap
//   their calls the same way.
template <class Key, class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() : state_(std::make_shared<State>()) {}
    // A send under way when the list is destroyed calls no further callbacks.
    ~CallbackList() {
        std::shared_ptr<State> state = state_;
        for (auto& slot : state->slots) slot->removed = true;
        compact(*state);
    }
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    // False (and nothing added) when a callback is already held under `key`; it keeps its place.
    bool add(Key key, Callback callback) { return append(std::move(key), std::move(callback)) != nullptr; }

    // Adds like add() and returns a handle that removes the callback when it goes; an empty
    // handle when a callback is already held under `key`.
    [[nodiscard]] Registration connect(Key key, Callback callback) {
        Slot* slot = append(std::move(key), std::move(callback));
        if (!slot) return {};
        std::weak_ptr<State> weak = state_;
        std::uint64_t serial = slot->serial;
        return Registration([weak, serial] {
            if (std::shared_ptr<State> state = weak.lock())
                removeWhere(state, [serial](const Slot& s) { return s.serial == serial; });
        });
    }

    bool remove(const Key& key) {
        return removeWhere(state_, [&key](const Slot& s) { return s.key == key; });
    }
    void removeAll() {
        std::shared_ptr<State> state = state_;  // a freed callback may destroy this list
        for (auto& slot : state->slots) slot->removed = true;
        compact(*state);
    }

    bool has(const Key& key) const { return find(key) != nullptr; }
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& slot : state_->slots) n += slot->removed ? 0 : 1;
        return n;
    }
    bool empty() const { return size() == 0; }

    // Hands each due callback to `call` under the rules above; a `call` returning bool stops the
    // walk by returning false.
    template <class F>
    void each(F&& call) {
        // Holding the state keeps it alive if a callback destroys this list.
        std::shared_ptr<State> state = state_;
        const std::uint64_t firstLater = state->nextSerial;
        ++state->depth;
        struct DepthGuard {
            State& s;
            ~DepthGuard() {
                if (--s.depth == 0) compact(s);
            }
        } guard{*state};
        // Index loop: callbacks may append to the list while it is walked.
        for (std::size_t i = 0; i < state->slots.size(); ++i) {
            Slot* slot = state->slots[i].get();
            if (slot->removed || slot->serial >= firstLater) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<F&, const Callback&>, bool>) {
                if (!call(slot->callback)) return;
            } else {
                call(slot->callback);
            }
        }
    }

    void send(Args... args) {
        each([&](const Callback& callback) { callHearer("a signal", [&] { callback(args...); }); });
    }

private:
    struct Slot {
        Key key;
        Callback callback;
        std::uint64_t serial = 0;
        bool removed = false;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextSerial = 0;
        int depth = 0;
    };

    Slot* find(const Key& key) const {
        for (const auto& slot : state_->slots) {
            if (!slot->removed && slot->key == key) return slot.get();
        }
        return nullptr;
    }

    Slot* append(Key key, Callback callback) {
        if (find(key)) return nullptr;
        auto slot = std::make_unique<Slot>();
        slot->key = std::move(key);
        slot->callback = std::move(callback);
        slot->serial = state_->nextSerial++;
        Slot* added = slot.get();
        state_->slots.push_back(std::move(slot));
        return added;
    }

    template <class P>
    static bool removeWhere(std::shared_ptr<State> state, P matches) {
        for (auto& slot : state->slots) {
            if (!slot->removed && matches(*slot)) {
                slot->removed = true;
                compact(*state);  // `state` is held: a freed callback may destroy the list
                return true;
            }
        }
        return false;
    }

    // Removed slots are only erased when no send is walking the list. They leave the list
    // before they are destroyed: a callback may hold the last owner of an object whose
    // destructor removes its own callbacks, and that must find a whole list.
    static void compact(State& state) {
        while (state.depth == 0) {
            std::vector<std::unique_ptr<Slot>> gone;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < state.slots.size(); ++i) {
                if (state.slots[i]->removed) gone.push_back(std::move(state.slots[i]));
                else if (kept != i) state.slots[kept++] = std::move(state.slots[i]);
                else ++kept;
            }
            state.slots.resize(kept);
            if (gone.empty()) return;
            ++state.depth;
            gone.clear();
            --state.depth;
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
