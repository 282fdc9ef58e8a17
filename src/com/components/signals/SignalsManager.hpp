// The event bus: signal ids, and one ordered list of hearers per id.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal/CallbackList.hpp"
#include "engine/signal/Registration.hpp"
#include "src/com/components/signals/Payload.hpp"
#include "src/com/components/signals/SignalIds.hpp"

namespace brellmoor {

class SignalsManager {
    class Token {
        friend class SignalsManager;
        Token() = default;
    };

public:
    using Callback = std::function<void(const Payload*)>;

    // The id fields, one per entry of SignalIds.hpp.
#define BRELLMOOR_SIGNAL_FIELD(field) static inline const std::string field = #field;
#define BRELLMOOR_SIGNAL_VALUED_FIELD(field, value) static inline const std::string field = value;
    BRELLMOOR_SIGNAL_IDS(BRELLMOOR_SIGNAL_FIELD, BRELLMOOR_SIGNAL_VALUED_FIELD)
#undef BRELLMOOR_SIGNAL_FIELD
#undef BRELLMOOR_SIGNAL_VALUED_FIELD
    // Declared, and the bus makes no signal for it.
    static inline const std::string ON_ASK_FOR_HELP_FACEBOOK = "ON_ASK_FOR_HELP_FACEBOOK";

    // Every id the bus creates a signal for, in the order of SignalIds.hpp (all but ON_ASK_FOR_HELP_FACEBOOK).
    static const std::vector<std::string>& signalIds();

    explicit SignalsManager(Token);
    static SignalsManager& getInstance();

    void dispatchSignal(const std::string& id, const Payload* obj);
    void dispatchSignal(const std::string& id, const Payload& obj) { dispatchSignal(id, &obj); }

    // How the game hears: a hearer's method, held by the returned handle, which takes it off the
    // bus when it goes (`hearings_ += bus.connect(...)`; the Mediator and View bases hold one).
    // The same object and method registered twice keeps its first place; the second handle is
    // empty. A send follows engine::CallbackList's rules: a hearer removed during it is skipped
    // and destroyed after it; a hearer that throws is logged and the send goes on.
    template <class T>
    [[nodiscard]] engine::Registration connect(const std::string& id, T* hearer, void (T::*method)(const Payload*)) {
        return connectKeyed(id, hearer, methodKey(method),
                            [hearer, method](const Payload* p) { (hearer->*method)(p); });
    }
    // Adds like connect() with no handle, until removeCallback: only for a hearer that lives as
    // long as the bus (a test's or a benchmark's).
    template <class T>
    void addCallback(const std::string& id, T* hearer, void (T::*method)(const Payload*)) {
        addKeyed(id, hearer, methodKey(method), [hearer, method](const Payload* p) { (hearer->*method)(p); });
    }
    template <class T>
    void removeCallback(const std::string& id, T* hearer, void (T::*method)(const Payload*)) {
        removeKeyed(id, hearer, methodKey(method));
    }
    // A callback identified by its owner and a name chosen by the owner.
    void addCallback(const std::string& id, const void* owner, std::string_view name, Callback callback) {
        addKeyed(id, owner, std::string(name), std::move(callback));
    }
    void removeCallback(const std::string& id, const void* owner, std::string_view name) {
        removeKeyed(id, owner, std::string(name));
    }
    [[nodiscard]] engine::Registration connect(const std::string& id, const void* owner, std::string_view name,
                                               Callback callback) {
        return connectKeyed(id, owner, std::string(name), std::move(callback));
    }

    void addSignal(const std::string& id);
    bool hasSignal(const std::string& id) const { return signals_.count(id) != 0; }
    std::size_t callbackCount(const std::string& id) const;

private:
    struct HearerKey {
        const void* owner = nullptr;
        std::string key;
        bool operator==(const HearerKey&) const = default;
    };
    using Hearers = engine::CallbackList<HearerKey, const Payload*>;

    template <class M>
    static std::string methodKey(M method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof(method));
    }
    void addKeyed(const std::string& id, const void* owner, std::string key, Callback callback);
    engine::Registration connectKeyed(const std::string& id, const void* owner, std::string key, Callback callback);
    void removeKeyed(const std::string& id, const void* owner, const std::string& key);

    std::map<std::string, Hearers, std::less<>> signals_;
};

}  // namespace brellmoor
