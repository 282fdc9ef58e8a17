// The base of every screen and panel: a display container that builds itself and can be shown and hidden.
#pragma once

#include "engine/display/Sprite.hpp"
#include "engine/signal/Registration.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/signals/PayloadObject.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace brellmoor {

class View : public engine::Sprite, public PayloadObject {
public:
    View();
    ~View() override;

    virtual void show() { setVisible(true); }
    // Makes the view invisible; returns the seconds before the next section may appear.
    virtual double hide() {
        setVisible(false);
        return 0;
    }

protected:
    // A picture stretched over the whole stage.
    engine::DisplayObject* addStretched(const std::string& imageId, double alpha = 1.0);
    // A picture centred on the stage.
    engine::DisplayObject* addCentred(const std::string& imageId);

    Assets& assets;
    Utils& utils;
    SignalsManager& _sm;
    // The one way a view hears: `hearings_ += _sm.connect(id, this, &X::onIt);`. They are dropped
    // when the view goes, after its own members and before its children.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
