// The Facebook warning lightbox's mediator, a singleton born when the assets have loaded: shows the
// warning and hides it on its buttons and at the start of every Facebook share.
#pragma once

#include <string>

#include "src/com/components/signals/Payload.hpp"
#include "src/com/mediator/LightboxMediatorBase.hpp"
#include "src/com/views/elements/FBLightboxView.hpp"

namespace brellmoor {

class FBLightboxMediator : public LightboxMediatorBase<FBLightboxMediator, FBLightboxView> {
public:
    explicit FBLightboxMediator(Token);
    void setAcceptID(const std::string& id);

private:
    void onHide(const Payload*);
    void onWarning(const Payload*);
    void onButtonClicked(const Payload* o);
};

}  // namespace brellmoor
