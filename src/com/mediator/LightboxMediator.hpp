// The message lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#pragma once

#include "com/views/elements/LightboxView.hpp"

namespace brellmoor {

class LightboxMediator {
    class Token {
        friend class LightboxMediator;
        Token() = default;
    };

public:
    explicit LightboxMediator(Token) {}
    static LightboxMediator& getInstance();
    static bool exists();

    // Keeps the view, renders it and sends ON_VIEW_RENDERED {id: "ligbhtbox"}.
    void setView(LightboxView* view);

private:
    LightboxView* view_ = nullptr;
};

}  // namespace brellmoor
