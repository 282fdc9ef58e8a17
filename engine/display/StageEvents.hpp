// Links a subtree to a stage or unlinks it, with added-to-stage and removed-from-stage events.
#pragma once

namespace engine {

class DisplayObject;
class Stage;

class StageEvents {
public:
    // Sets the stage on `top` and everything below it, then tells each of them, top first.
    static void enter(DisplayObject& top, Stage* stage);
    // Tells each object (still on the stage), top first, then clears their stage.
    static void leave(DisplayObject& top);
};

}  // namespace engine
