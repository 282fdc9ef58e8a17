// The levels screen: the nine level buttons in a list that a finger drags and flings, with inertia
// and a bounce at both ends; a tap on an open level asks for it, on a locked one shakes it.
#pragma once

#include <vector>

#include "engine/signal/Registration.hpp"
#include "src/com/components/buttons/AButtonLevel.hpp"
#include "src/com/components/time/FixedStep.hpp"
#include "src/com/views/View.hpp"
#include "src/com/views/ViewInterface.hpp"

namespace brellmoor {

class LevelsView : public View, public ViewInterface {
public:
    // The inertia's factors apply once per step of this length, whatever the display's rate.
    static constexpr double STEP_SECONDS = 1.0 / 60.0;

    ~LevelsView() override;
    void renderView() override;
    // Each button's state from the stored counts of solved characters.
    void setupButtons();
    double hide() override;

    engine::Sprite* dragger = nullptr;
    engine::Sprite* holder = nullptr;
    std::vector<AButtonLevel*> buttonsCollection;
    int totalLevelButtons = 9;

    double yOriginal = 0;
    double yTapSaved = 0;
    double ySpeed = 0;
    double oldY = 0;
    double friction = 0.96;
    double topLimit = 0;
    double bottomLimit = 0;
    double minTapSafeArea = 0;
    bool isTap = false;
    AButtonLevel* levelTapped = nullptr;

    bool isPressed() const { return pressed_; }
    bool isGliding() const { return gliding_; }

private:
    void onTap(AButtonLevel* button, const engine::Event& event);
    void onMove(double pointerY);
    void onUp();
    void onFrame();
    void onCalculateSpeed(int steps);
    void onMoveContent();
    void stopInertia() { gliding_ = false; }
    void listenToStage();
    void stopListeningToStage();

    bool pressed_ = false;
    bool gliding_ = false;
    double pointerY_ = 0;
    FixedStep step_{STEP_SECONDS};
    // The stage's pointer moves and releases while a drag is under way.
    engine::Registrations stageListening_;
    int frameListener_ = 0;
};

}  // namespace brellmoor
