// The settings overlay's mediator: renders its view.
#include "com/mediator/SettingsMedator.hpp"

namespace brellmoor {

SettingsMedator::SettingsMedator(SettingsView* view) : SectionMediator(view, "SETTINGS") {}

}  // namespace brellmoor
