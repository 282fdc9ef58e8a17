// The Facebook warning lightbox's mediator, a singleton born when the assets have loaded: shows the
// warning and hides it on its buttons and at the start of every Facebook share.
#pragma once

#include <string>

#include "com/components/signals/Payload.hpp"
#include "com/views/elements/FBLightboxView.hpp"

namespace brellmoor {

class FBLightboxMediator {
    class Token {
        friend class FBLightboxMediator;
        Token() = default;
    };

public:
    explicit FBLightboxMediator(Token);
    ~FBLightboxMediator();
    static FBLightboxMediator& getInstance();
    // Tests and a new app start without one.
    static void destroyInstance();
    static bool exists();

    // Keeps the view, renders it and sends ON_VIEW_RENDERED {id: "ligbhtbox"}.
    void setView(FBLightboxView* view);
    void setAcceptID(const std::string& id);

private:
    void onHide(const Payload*);
    void onWarning(const Payload*);
    void onButtonClicked(const Payload* o);

    FBLightboxView* view_ = nullptr;
};

}  // namespace brellmoor
