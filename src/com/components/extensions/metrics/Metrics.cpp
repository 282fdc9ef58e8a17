// Metrics: its six hearers, registered after every section mediator's.
#include "src/com/components/extensions/metrics/Metrics.hpp"

#include "engine/core/Singletons.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

Metrics& Metrics::getInstance() { return engine::SingletonSlot<Metrics>::get(SingletonEnforcer{}); }

Metrics::Metrics(SingletonEnforcer) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_LEVEL_UNLOCKED, this, &Metrics::onLevelUnlocked);
    hearings_ += bus.connect(SignalsManager::ON_FAIL_CHARACTER, this, &Metrics::onFailCharacter);
    hearings_ += bus.connect(SignalsManager::ON_REDEEM, this, &Metrics::onRedeem);
    hearings_ += bus.connect(SignalsManager::ON_CLUE_USED, this, &Metrics::onClueUsed);
    hearings_ += bus.connect(SignalsManager::ON_NAVIGATION_REQUESTED, this, &Metrics::onNavigationRequested);
    hearings_ += bus.connect(SignalsManager::ON_CLUE_PANEL_OPEN, this, &Metrics::onCluePanelOpen);
}

void Metrics::onLevelUnlocked(const Payload* payload) {
    // The level is all there is to note; nothing keeps it yet.
    if (payload) static_cast<void>(payload->number("level"));
}

}  // namespace brellmoor
