// The tutorial lightbox's mediator, a singleton born when the assets have loaded: shows the five
// pictures from the first, steps through them and closes them.
#pragma once

#include "engine/tween/DelayedCall.hpp"
#include "src/com/components/signals/Payload.hpp"
#include "src/com/mediator/LightboxMediatorBase.hpp"
#include "src/com/views/elements/TutorialLightboxView.hpp"

namespace brellmoor {

class TutorialLightboxMediator : public LightboxMediatorBase<TutorialLightboxMediator, TutorialLightboxView> {
public:
    explicit TutorialLightboxMediator(Token);
    ~TutorialLightboxMediator();
    // Shown and not yet closed: the back key closes it first.
    bool isOpen() const { return open_; }
    int getCurrentStep() const { return currentStep; }

    int totalSteps = 5;

private:
    void onTutorialShow(const Payload* o);
    void onButtonClicked(const Payload* o);
    void advance();
    void close();

    int currentStep = 0;
    bool open_ = false;
    engine::DelayedCall autoHide_;
};

}  // namespace brellmoor
