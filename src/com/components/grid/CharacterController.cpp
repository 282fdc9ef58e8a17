// The character strip's place and slide.
#include "src/com/components/grid/CharacterController.hpp"

#include "engine/tween/Tween.hpp"
#include "src/com/components/grid/GridZapper.hpp"
#include "src/com/components/signals/SignalsManager.hpp"

namespace brellmoor {

// Stops a slide still under way, so that it does not go on moving the holder once this controller
// is gone.
CharacterController::~CharacterController() { engine::Tween::kill(characterTween); }

void CharacterController::prevCharacter() {
    --currentPosition;
    slide();
}

void CharacterController::nextCharacter() {
    ++currentPosition;
    slide();
}

bool CharacterController::isSliding() const { return engine::Tween::isActive(characterTween); }

void CharacterController::slide() {
    // The old slide is stopped even when there is no holder. Two quick steps on from place 3 give
    // one slide ending at place 5, and one ON_GRID_MOVED.
    engine::Tween::kill(characterTween);
    if (!gridHolder) return;
    characterTween = engine::Tween::to(
        *gridHolder, speed, {{"x", GridZapper::characterStripX(currentPosition)}},
        {.ease = engine::Ease::strongOut, .onComplete = [] {
             SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_GRID_MOVED, Payload{{"id", "grid_moved"}});
         }});
}

}  // namespace brellmoor
