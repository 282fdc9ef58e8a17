// The settings overlay's mediator: fills the switches from the player's row and, on a press of
// either switch, stores the new setting and announces it to the sound.
#pragma once

#include <string>

#include "src/com/mediator/SectionMediator.hpp"
#include "src/com/views/sections/SettingsView.hpp"

namespace brellmoor {

class SettingsMedator : public SectionMediator<SettingsView> {
public:
    explicit SettingsMedator(SettingsView* view);

private:
    void onDatabaseInitialized(const Payload*);
    void onButtonClicked(const Payload* o);
    // The sound (else the music) switch pressed: the click, the switch's new face, the stored
    // row, the announcement, in this order.
    void switchSetting(bool sound, bool on);
    // Writes the row; a failed write leaves the setting for this run only, and says so.
    void store(const std::string& field, bool on);
};

}  // namespace brellmoor
