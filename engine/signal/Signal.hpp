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

#include "engine/signal/CallbackList.hpp"
#include "engine/signal/Registration.hpp"

namespace engine {

// Callbacks are identified either by object + member function (`add(this, &Hud::onScore)`)
// or by a key the caller chooses (`add(this, [..](int v) {...})`, one callback per key).
// Adding a callback that is already held has no effect; it keeps its place. The re-entrancy
// rules are CallbackList's: a dispatch calls the callbacks held when it began; one removed
// during it is skipped and destroyed after it; a callback may destroy the signal itself.
// connect() adds like add() and returns a Registration that removes the callback when it goes.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // `object` may be of a class derived from the method's class.
    template <class O, class C>
        requires std::is_base_of_v<C, O>
    void add(O* object, void (C::*method)(Args...)) { list_.add(identityOf(object, method), bound(object, method)); }
    template <class O, class C>
        requires std::is_base_of_v<C, O>
    void add(const O* object, void (C::*method)(Args...) const) {
        list_.add(identityOf(object, method), bound(object, method));
    }
    template <class O, class C>
        requires std::is_base_of_v<C, O>
    [[nodiscard]] Registration connect(O* object, void (C::*method)(Args...)) {
        return list_.connect(identityOf(object, method), bound(object, method));
    }

    template <class O, class M>
    void remove(O* object, M method) {
        if (object) list_.remove(identityOf(object, method));
    }

    template <class O, class M>
    bool has(O* object, M method) const {
        return object && list_.has(identityOf(object, method));
    }

    // A callback held under `key` (usually the owner's address); a second add with the same
    // key has no effect.
    void add(const void* key, Callback callback) { list_.add(keyIdentity(key), std::move(callback)); }
    [[nodiscard]] Registration connect(const void* key, Callback callback) {
        return list_.connect(keyIdentity(key), std::move(callback));
    }

    void remove(const void* key) { list_.remove(keyIdentity(key)); }
    bool has(const void* key) const { return list_.has(keyIdentity(key)); }

    void removeAll() { list_.removeAll(); }
    std::size_t size() const { return list_.size(); }

    void dispatch(Args... args) { list_.send(args...); }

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

    template <class O, class C>
    static Callback bound(O* object, void (C::*method)(Args...)) {
        C* self = object;
        return [self, method](Args... args) { (self->*method)(args...); };
    }
    template <class O, class C>
    static Callback bound(const O* object, void (C::*method)(Args...) const) {
        const C* self = object;
        return [self, method](Args... args) { (self->*method)(args...); };
    }

    static Identity keyIdentity(const void* key) {
        Identity id;
        id.object = key;
        return id;
    }

    CallbackList<Identity, Args...> list_;
};

}  // namespace engine
