// The whole game on the real bundle with the settings overlay at hand: opened from HOME or from
// the play screen's drop-down, its switches and arrows pressed as a finger would.
#pragma once

#include <string>

#include "src/com/views/sections/SettingsView.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace testsupport {

class SettingsFixture : public PlayScreenFixture {
protected:
    brellmoor::SettingsView& settings() const;
    bool settingsOpen() const;
    // The home screen's settings button, or the drop-down's item where HOME is not current.
    void openSettings();
    // A press on the object's centre, a frame, a release there, a frame.
    void press(const engine::DisplayObject& object);
    void pressNamed(const std::string& name);
    // The stored player row as the file holds it now.
    bool storedSoundOn() const;
    bool storedMusicOn() const;
};

}  // namespace testsupport
