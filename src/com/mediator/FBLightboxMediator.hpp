// The Facebook warning lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#pragma once

#include "com/views/elements/FBLightboxView.hpp"

namespace brellmoor {

class FBLightboxMediator {
    class Token {
        friend class FBLightboxMediator;
        Token() = default;
    };

public:
    explicit FBLightboxMediator(Token) {}
    static FBLightboxMediator& getInstance();
    static bool exists();

    // Keeps the view, renders it and sends ON_VIEW_RENDERED {id: "ligbhtbox"}.
    void setView(FBLightboxView* view);

private:
    FBLightboxView* view_ = nullptr;
};

}  // namespace brellmoor
