// The tutorial lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#pragma once

#include "com/mediator/LightboxMediatorBase.hpp"
#include "com/views/elements/TutorialLightboxView.hpp"

namespace brellmoor {

class TutorialLightboxMediator : public LightboxMediatorBase<TutorialLightboxMediator, TutorialLightboxView> {
public:
    explicit TutorialLightboxMediator(Token) {}
};

}  // namespace brellmoor
