// The message lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#pragma once

#include "com/mediator/LightboxMediatorBase.hpp"
#include "com/views/elements/LightboxView.hpp"

namespace brellmoor {

class LightboxMediator : public LightboxMediatorBase<LightboxMediator, LightboxView> {
public:
    explicit LightboxMediator(Token) {}
};

}  // namespace brellmoor
