// The whole game on its own bundle brought to the play screen: a level opened as the levels
// screen opens it, and taps where a player's would land on the grid, the strip and the keys.
#pragma once

#include <string>
#include <vector>

#include "src/com/mediator/GridMediator.hpp"
#include "src/com/views/sections/GridView.hpp"
#include "tests/game/support/StartupFixture.hpp"

namespace testsupport {

class PlayScreenFixture : public StartupFixture {
protected:
    // Asks for the level as the levels screen does and runs until the play screen shows it.
    void openLevel(const std::string& levelId);
    // From the level's grid: taps tile (column, row), then the character, and waits until the
    // typing mode stands open with its panel buttons in place.
    void openTypingOn(int column, int row);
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
    // The keys that fill the free slots of `label`'s name, with the name or with wrong letters.
    static std::vector<std::string> keysFor(const std::string& label, bool right);
    // Fills every free slot of `label`'s name on the keyboard, with the name or with wrong letters.
    void typeName(const std::string& label, bool right);
    // Presses on the check button, `times` times within one frame.
    void pressCheck(int times = 1);
    // The device's back key, then a frame.
    void back();
    // How often `id` was heard since launch.
    int count(const std::string& id) const { return static_cast<int>(heardOf(id).size()); }
    // The lines of the services' journal that hold `text`.
    int journalCount(const std::string& text) const;
    // The payload ids heard for `id` since launch, in order.
    std::vector<std::string> heard(const std::string& id) const;

    // The prize background under cell (column, row) of the open level's grid, told by its pixels:
    // "bg_gold", "bg_silver", "bg_bronze" or "bg_default"; "" when the cell has none, "?" when it
    // is another picture.
    std::string cellBackground(int column, int row) const;
    // Whether the cell carries the bolt mark of a thunderbolt win.
    bool cellHasBolt(int column, int row) const;

    brellmoor::GridMediator& mediator() const;
    brellmoor::GridView& view() const;
};

}  // namespace testsupport
