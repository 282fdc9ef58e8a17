// The settings overlay's mediator: renders its view.
#pragma once

#include "com/mediator/SectionMediator.hpp"
#include "com/views/sections/SettingsView.hpp"

namespace brellmoor {

class SettingsMedator : public SectionMediator<SettingsView> {
public:
    explicit SettingsMedator(SettingsView* view);
};

}  // namespace brellmoor
