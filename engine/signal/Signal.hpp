// Signal: an ordered list of callbacks, each held at most once, that a dispatch calls in turn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Callbacks are identified either by object + member function (`add(this, &Hud::onScore)`)
// or by a key the caller chooses (`add(this, [..](int v) {...})`, one callback per key).
// Adding a callback that is already held has no effect; it keeps its place.
//
// Re-entrancy: a dispatch calls the callbacks that were held when it began, in order of
// adding. A callback added during a dispatch is not called by that dispatch (it is by the
// next one); a callback removed during a dispatch is not called if it has not been reached.
// A callback may dispatch the same signal again (that inner dispatch follows the same rules)
// and may destroy the signal itself (the callbacks after it are then skipped).
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    // A dispatch under way when the signal is destroyed calls no further callbacks.
    ~Signal() {
        for (auto& slot : state_->slots) slot->removed = true;
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // `object` may be of a class derived from the method's class.
    template <class O, class C>
        requires std::is_base_of_v<C, O>
    void add(O* object, void (C::*method)(Args...)) {
        C* self = object;
        Identity id = methodIdentity(self, method);
        if (find(id)) return;
        append(id, [self, method](Args... args) { (self->*method)(args...); });
    }

    template <class O, class C>
        requires std::is_base_of_v<C, O>
    void add(const O* object, void (C::*method)(Args...) const) {
        const C* self = object;
        Identity id = methodIdentity(self, method);
        if (find(id)) return;
        append(id, [self, method](Args... args) { (self->*method)(args...); });
    }

    template <class O, class M>
    void remove(O* object, M method) {
        if (object) removeIdentity(identityOf(object, method));
    }

    template <class O, class M>
    bool has(O* object, M method) const {
        return object && find(identityOf(object, method)) != nullptr;
    }

    // A callback held under `key` (usually the owner's address); a second add with the same
    // key has no effect.
    void add(const void* key, Callback callback) {
        Identity id = keyIdentity(key);
        if (find(id)) return;
        append(id, std::move(callback));
    }

    void remove(const void* key) { removeIdentity(keyIdentity(key)); }
    bool has(const void* key) const { return find(keyIdentity(key)) != nullptr; }

    void removeAll() {
        std::shared_ptr<State> state = state_;  // a freed callback may destroy this signal
        for (auto& slot : state->slots) slot->removed = true;
        compact(*state);
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& slot : state_->slots) n += slot->removed ? 0 : 1;
        return n;
    }

    void dispatch(Args... args) {
        // Holding the state keeps it alive if a callback destroys this signal.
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
            slot->callback(args...);
        }
    }

private:
    struct Identity {
        const void* object = nullptr;
        const std::type_info* type = nullptr;  // null for keyed callbacks
        std::array<unsigned char, 32> method{};
        bool operator==(const Identity& other) const {
            bool sameType = type == other.type || (type && other.type && *type == *other.type);
            return object == other.object && sameType && method == other.method;
        }
    };
    struct Slot {
        Identity identity;
        Callback callback;
        std::uint64_t serial = 0;
        bool removed = false;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextSerial = 0;
        int depth = 0;
    };

    template <class C, class M>
    static Identity methodIdentity(const C* object, M method) {
        static_assert(sizeof(method) <= sizeof(Identity::method), "member pointer too large");
        Identity id;
        id.object = object;
        id.type = &typeid(C);
        std::memcpy(id.method.data(), &method, sizeof(method));
        return id;
    }

    template <class O, class C>
    static Identity identityOf(O* object, void (C::*method)(Args...)) {
        const C* self = object;
        return methodIdentity(self, method);
    }
    template <class O, class C>
    static Identity identityOf(O* object, void (C::*method)(Args...) const) {
        const C* self = object;
        return methodIdentity(self, method);
    }

    static Identity keyIdentity(const void* key) {
        Identity id;
        id.object = key;
        return id;
    }

    Slot* find(const Identity& id) const {
        for (const auto& slot : state_->slots) {
            if (!slot->removed && slot->identity == id) return slot.get();
        }
        return nullptr;
    }

    void append(const Identity& id, Callback callback) {
        auto slot = std::make_unique<Slot>();
        slot->identity = id;
        slot->callback = std::move(callback);
        slot->serial = state_->nextSerial++;
        state_->slots.push_back(std::move(slot));
    }

    void removeIdentity(const Identity& id) {
        if (Slot* slot = find(id)) {
            slot->removed = true;
            std::shared_ptr<State> state = state_;  // a freed callback may destroy this signal
            compact(*state);
        }
    }

    // Removed slots are only erased when no dispatch is walking the list. They leave the list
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
