// The tutorial lightbox's mediator, a singleton born when the assets have loaded; for now it renders its view.
#pragma once

#include "com/views/elements/TutorialLightboxView.hpp"

namespace brellmoor {

class TutorialLightboxMediator {
    class Token {
        friend class TutorialLightboxMediator;
        Token() = default;
    };

public:
    explicit TutorialLightboxMediator(Token) {}
    static TutorialLightboxMediator& getInstance();
    static bool exists();

    // Keeps the view, renders it and sends ON_VIEW_RENDERED {id: "ligbhtbox"}.
    void setView(TutorialLightboxView* view);

private:
    TutorialLightboxView* view_ = nullptr;
};

}  // namespace brellmoor
