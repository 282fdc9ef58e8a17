// The message lightbox's mediator, a singleton born when the assets have loaded: messages shown
// and hidden over the bus, automatic hides, and the input shield.
#pragma once

#include "engine/tween/DelayedCall.hpp"
#include "src/com/components/signals/Payload.hpp"
#include "src/com/mediator/LightboxMediatorBase.hpp"
#include "src/com/views/elements/LightboxView.hpp"

namespace brellmoor {

class LightboxMediator : public LightboxMediatorBase<LightboxMediator, LightboxView> {
public:
    static constexpr double DEFAULT_DELAY = 1.0;

    explicit LightboxMediator(Token);
    ~LightboxMediator();

private:
    void onLightboxShow(const Payload* o);
    void onLightboxHide(const Payload* o);
    void onShowBlockScreen(const Payload*);
    void onHideBlockScreen(const Payload*);

    // Only the newest message's automatic hide may fire: a later message must not be lifted by it.
    engine::DelayedCall autoHide_;
};

}  // namespace brellmoor
