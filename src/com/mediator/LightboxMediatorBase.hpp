// What the lightbox mediators share: one instance each, born when the assets have loaded, and the view it renders.
#pragma once

#include "engine/core/Singletons.hpp"
#include "engine/signal/Registration.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

// `Self` is the mediator (it declares `explicit Self(Token)`), `V` its view.
template <class Self, class V>
class LightboxMediatorBase {
protected:
    class Token {
        friend class LightboxMediatorBase;
        Token() = default;
    };
    LightboxMediatorBase() = default;

public:
    LightboxMediatorBase(const LightboxMediatorBase&) = delete;
    LightboxMediatorBase& operator=(const LightboxMediatorBase&) = delete;

    static Self& getInstance() { return engine::SingletonSlot<Self>::get(Token{}); }
    static bool exists() { return engine::SingletonSlot<Self>::exists(); }

    // Keeps the view, renders it and sends ON_VIEW_RENDERED {id: "ligbhtbox"}.
    void setView(V* view) {
        view_ = view;
        view_->renderView();
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED,
                                                     Payload{{"id", Constants::LIGHTBOX}});
    }

protected:
    V* view_ = nullptr;
    // The one way a lightbox mediator hears, as a Mediator does.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
