// The tutorial lightbox's mediator, a singleton born when the assets have loaded: shows the five
// pictures from the first, steps through them and closes them.
#pragma once

#include "com/components/signals/Payload.hpp"
#include "com/views/elements/TutorialLightboxView.hpp"
#include "tween/TweenSpec.hpp"

namespace brellmoor {

class TutorialLightboxMediator {
    class Token {
        friend class TutorialLightboxMediator;
        Token() = default;
    };

public:
    explicit TutorialLightboxMediator(Token);
    ~TutorialLightboxMediator();
    static TutorialLightboxMediator& getInstance();
    // Tests and a new app start without one.
    static void destroyInstance();
    static bool exists();

    // Keeps the view, renders it and sends ON_VIEW_RENDERED {id: "ligbhtbox"}.
    void setView(TutorialLightboxView* view);
    // Shown and not yet closed: the back key closes it first.
    bool isOpen() const { return open_; }
    int getCurrentStep() const { return currentStep; }

    int totalSteps = 5;

private:
    void onTutorialShow(const Payload* o);
    void onButtonClicked(const Payload* o);
    void advance();
    void close();

    TutorialLightboxView* view_ = nullptr;
    int currentStep = 0;
    bool open_ = false;
    engine::TweenHandle autoHide_;
};

}  // namespace brellmoor
