// The whole game on its own bundle brought to the play screen: a level opened as the levels
// screen opens it, and taps where a player's would land on the grid, the strip and the keys.
#pragma once

#include <string>
#include <vector>

#include "com/mediator/GridMediator.hpp"
#include "com/views/sections/GridView.hpp"
#include "game/support/StartupFixture.hpp"

namespace testsupport {

class PlayScreenFixture : public StartupFixture {
protected:
    // Asks for the level as the levels screen does and runs until the play screen shows it.
    void openLevel(const std::string& levelId);
    // Frames until the play state is `state` (or `seconds` have passed); true when reached.
    bool runUntilState(const std::string& state, double seconds = 3.0);
    // The stage centre of tile (column, row) of the grid at zoom 1.
    engine::Point tileCentre(int column, int row) const;
    // A tap on the character shown at the strip zoom, the pointer still for two frames.
    void tapCharacter();
    // A drag across the character, `pixelsPerFrame` each frame for `frames` frames, then release.
    void swipe(double pixelsPerFrame, int frames = 3);
    // A tap on the key of the keyboard shown that writes `text`; false when no key shows it.
    bool tapKey(const std::string& text);
    // A tap on the centre of an object on the stage, then a frame; false when it is not on the stage.
    bool tapObject(const engine::DisplayObject& object);
    // From launch to the typing mode on character (column, row) of the level: the tile tapped,
    // the character tapped, each move run out.
    void openTyping(const std::string& levelId = "LEVEL1", int column = 0, int row = 0);
    // The payload ids heard for `id` since launch, in order.
    std::vector<std::string> heard(const std::string& id) const;

    brellmoor::GridMediator& mediator() const;
    brellmoor::GridView& view() const;
};

}  // namespace testsupport
