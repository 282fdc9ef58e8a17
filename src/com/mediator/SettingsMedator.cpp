// The settings overlay's mediator: fills the switches from the player's row and, on a press of
#include "com/mediator/SettingsMedator.hpp"

#include "com/components/constants/Constants.hpp"
#include "com/components/user/User.hpp"
#include "core/Log.hpp"

namespace brellmoor {

SettingsMedator::SettingsMedator(SettingsView* view) : SectionMediator(view, Constants::SETTINGS) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &SettingsMedator::onButtonClicked);
    hearings_ += bus.connect(SignalsManager::ON_DATABASE_INITIALIZED, this, &SettingsMedator::onDatabaseInitialized);
}

void SettingsMedator::onDatabaseInitialized(const Payload*) {
    const UserModel& row = User::getInstance().getUserModel();
    view->setSound(row.soundOn);
    view->setMusic(row.musicOn);
}

void SettingsMedator::onButtonClicked(const Payload* o) {
    if (!o) return;
    // Copied first: the switch hands its payload a new id while this press is still being sent.
    const std::string id = o->text("id");
    if (id == "soundOn") switchSound(true);
    else if (id == "soundOff") switchSound(false);
    else if (id == "musicOn") switchMusic(true);
    else if (id == "musicOff") switchMusic(false);
}

void SettingsMedator::playClick() {
    // Asked for before the new setting is in force, so it is judged by the one it replaces.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED,
                                                 Payload{{"id", Constants::SOUND_CHANGE_LETTER}, {"forceSound", true}});
}

void SettingsMedator::switchSound(bool on) {
    playClick();
    view->setSound(on);
    User::getInstance().getUserModel().soundOn = on;
    store("soundOn", on);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_SETTED, Payload{{"soundOn", on}});
}

void SettingsMedator::switchMusic(bool on) {
    playClick();
    view->setMusic(on);
    User::getInstance().getUserModel().musicOn = on;
    store("musicOn", on);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_MUSIC_SETTED, Payload{{"musicOn", on}});
}

void SettingsMedator::store(const std::string& field, bool on) {
    User& user = User::getInstance();
    if (user.updateUser(user.getUserModel())) return;
    // The database has logged its own reason; the setting still holds until the app closes.
    engine::Log::line("[Settings] " + field + " " + (on ? "true" : "false") +
                      " is not stored; it holds for this run only");
}

}  // namespace brellmoor
