// The event bus: the signals it creates, sending them, and the hearers' registrations.
#include "src/com/components/signals/SignalsManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/signal/HearerCall.hpp"

namespace brellmoor {

const std::vector<std::string>& SignalsManager::signalIds() {
#define BRELLMOOR_SIGNAL_ID(field) field,
#define BRELLMOOR_SIGNAL_VALUED_ID(field, value) field,
    // Both macros keep just the field name, so the list holds the values of the static id fields,
    // including those whose text differs from their name. An entry added to SignalIds.hpp gets its
    // field and its signal together.
    static const std::vector<std::string> ids = {BRELLMOOR_SIGNAL_IDS(BRELLMOOR_SIGNAL_ID, BRELLMOOR_SIGNAL_VALUED_ID)};
#undef BRELLMOOR_SIGNAL_ID
#undef BRELLMOOR_SIGNAL_VALUED_ID
    return ids;
}

SignalsManager::SignalsManager(Token) {
    // All listed signals exist before anyone can connect, which matters because connecting to an
    // unknown id has no effect.
    for (const auto& id : signalIds()) addSignal(id);
}

SignalsManager& SignalsManager::getInstance() { return engine::SingletonSlot<SignalsManager>::get(Token{}); }

void SignalsManager::addSignal(const std::string& id) {
    // try_emplace leaves an existing signal and its hearers untouched, so adding an id twice only
    // writes the log line.
    if (!signals_.try_emplace(id).second) engine::Log::line("WARNING! Adding to a non existent signal! [" + id + "]");
}

void SignalsManager::dispatchSignal(const std::string& id, const Payload* obj) {
    // An unknown id is dropped without a log line. The map's iterators stay valid on insertion, so
    // a hearer may add another signal while this send is running.
    auto it = signals_.find(id);
    if (it == signals_.end()) return;
    // Every hearer gets the same payload pointer, which may be null. It is only lent for the call,
    // so a hearer that needs data later has to copy it.
    it->second.each([&](const Callback& callback) { engine::callHearer(id, [&] { callback(obj); }); });
}

// Owner and key together identify a hearer, so one object can hear the same signal through several
// methods.
void SignalsManager::addKeyed(const std::string& id, const void* owner, std::string key, Callback callback) {
    auto it = signals_.find(id);
    if (it != signals_.end()) it->second.add({owner, std::move(key)}, std::move(callback));
}

engine::Registration SignalsManager::connectKeyed(const std::string& id, const void* owner, std::string key,
                                                  Callback callback) {
    auto it = signals_.find(id);
    // An unknown id gives an empty handle and no log line, so the hearer is simply never called.
    if (it == signals_.end()) return {};
    return it->second.connect({owner, std::move(key)}, std::move(callback));
}

void SignalsManager::removeKeyed(const std::string& id, const void* owner, const std::string& key) {
    auto it = signals_.find(id);
    // The owner and key must equal those used when adding.
    if (it != signals_.end()) it->second.remove({owner, key});
}

std::size_t SignalsManager::callbackCount(const std::string& id) const {
    auto it = signals_.find(id);
    // Gives 0 both for an unknown id and for a signal without hearers; hasSignal() tells them
    // apart.
    return it == signals_.end() ? 0 : it->second.size();
}

}  // namespace brellmoor
