// The device's back key: closes what lies on top (tutorial, overlay, drop-down, clue or thunderbolt panel),
// else steps back through the sections, leaving the app from HOME. Draws nothing; active once on
// the stage. While the input shield is up the key does nothing, as a tap does nothing.
#pragma once

#include <string>

#include "engine/display/Sprite.hpp"
#include "engine/signal/Registration.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

class SignalsManager;

class BackButtonAndroid : public engine::Sprite {
public:
    BackButtonAndroid();
    ~BackButtonAndroid() override;

    // The chain of back steps; does the first that applies.
    void doBackButtonAndroid();

    std::string currentOpenedPanel;
    bool isSubmenuOpened = false;
    bool isInputShieldUp = false;

private:
    void activate();
    void onKey(engine::Event& event);
    void onCluePanelOpen(const Payload*) { currentOpenedPanel = "clues"; }
    void onStarsPanelOpen(const Payload*) { currentOpenedPanel = "stars"; }
    void onPanelClose(const Payload*) { currentOpenedPanel = ""; }
    void onSubmenuHide(const Payload*) { isSubmenuOpened = false; }
    void onSubmenuShow(const Payload*) { isSubmenuOpened = true; }
    void onShowBlockScreen(const Payload*) { isInputShieldUp = true; }
    void onHideBlockScreen(const Payload*) { isInputShieldUp = false; }

    SignalsManager* _sm = nullptr;
    int addedListener_ = 0;

    // Last, so it stops hearing the bus before anything else of it goes.
    engine::Registrations hearings_;
    engine::Registration keyListening_;
};

}  // namespace brellmoor
