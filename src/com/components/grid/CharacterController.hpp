// The place of the current character in the character strip and the slide of the level holder to it.
#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/tween/TweenSpec.hpp"

namespace brellmoor {

class CharacterController {
public:
    CharacterController() = default;
    ~CharacterController();
    CharacterController(const CharacterController&) = delete;
    CharacterController& operator=(const CharacterController&) = delete;

    void setGridHolder(engine::DisplayObject* holder) { gridHolder = holder; }
    // Sets the place (0 to 24) without moving anything.
    void setCurrentPosition(int pos) { currentPosition = pos; }
    int getCurrentPosition() const { return currentPosition; }
    // One place back or on, then the slide; the caller keeps the place within 0 to 24.
    void prevCharacter();
    void nextCharacter();
    // Whether a slide is under way: until its end is reported, and not once another tween has
    // taken the holder's x from it.
    bool isSliding() const;

    double speed = 0.5;

private:
    // Tweens the holder's x alone to the place, stopping a slide under way without its end;
    // ON_GRID_MOVED {id: "grid_moved"} when it arrives.
    void slide();

    engine::DisplayObject* gridHolder = nullptr;
    int currentPosition = 0;
    engine::TweenHandle characterTween;
};

}  // namespace brellmoor
