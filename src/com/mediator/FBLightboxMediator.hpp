// The Facebook warning lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#pragma once

#include "com/mediator/LightboxMediatorBase.hpp"
#include "com/views/elements/FBLightboxView.hpp"

namespace brellmoor {

class FBLightboxMediator : public LightboxMediatorBase<FBLightboxMediator, FBLightboxView> {
public:
    explicit FBLightboxMediator(Token) {}
};

}  // namespace brellmoor
