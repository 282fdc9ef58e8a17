// The game's listening point for play metrics: it hears the play signals and records nothing yet.
#pragma once

#include "src/com/components/signals/Payload.hpp"
#include "src/com/mediator/Mediator.hpp"

namespace brellmoor {

class Metrics : public Mediator {
    class SingletonEnforcer {
        friend class Metrics;
        SingletonEnforcer() = default;
    };

public:
    explicit Metrics(SingletonEnforcer);
    static Metrics& getInstance();

private:
    void onLevelUnlocked(const Payload* payload);
    void onFailCharacter(const Payload*) {}
    void onRedeem(const Payload*) {}
    void onClueUsed(const Payload*) {}
    void onNavigationRequested(const Payload*) {}
    void onCluePanelOpen(const Payload*) {}
};

}  // namespace brellmoor
