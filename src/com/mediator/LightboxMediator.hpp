// The message lightbox's mediator, a singleton born when the assets have loaded: messages shown
// and hidden over the bus, automatic hides, and the input shield.
#pragma once

#include "com/components/signals/Payload.hpp"
#include "com/views/elements/LightboxView.hpp"
#include "tween/TweenSpec.hpp"

namespace brellmoor {

class LightboxMediator {
    class Token {
        friend class LightboxMediator;
        Token() = default;
    };

public:
    static constexpr double DEFAULT_DELAY = 1.0;

    explicit LightboxMediator(Token);
    ~LightboxMediator();
    static LightboxMediator& getInstance();
    // Tests and a new app start without one.
    static void destroyInstance();
    static bool exists();

    // Keeps the view, renders it and sends ON_VIEW_RENDERED {id: "ligbhtbox"}.
    void setView(LightboxView* view);

private:
    void onLightboxShow(const Payload* o);
    void onLightboxHide(const Payload* o);
    void onShowBlockScreen(const Payload*);
    void onHideBlockScreen(const Payload*);

    LightboxView* view_ = nullptr;
    // Only the newest message's automatic hide may fire: a later message must not be lifted by it.
    engine::TweenHandle autoHide_;
};

}  // namespace brellmoor
