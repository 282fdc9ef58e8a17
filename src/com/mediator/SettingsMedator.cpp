// The settings overlay's mediator: fills the switches from the player's row and stores each switch pressed.
#include "src/com/mediator/SettingsMedator.hpp"

#include "engine/core/Log.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/user/User.hpp"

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
    if (id == "soundOn" || id == "soundOff") switchSetting(true, id == "soundOn");
    else if (id == "musicOn" || id == "musicOff") switchSetting(false, id == "musicOn");
}

void SettingsMedator::switchSetting(bool sound, bool on) {
    auto& bus = SignalsManager::getInstance();
    // Asked for before the new setting is in force, so it is judged by the one it replaces.
    bus.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED,
                       Payload{{"id", Constants::SOUND_CHANGE_LETTER}, {"forceSound", true}});
    if (sound) view->setSound(on);
    else view->setMusic(on);
    UserModel& row = User::getInstance().getUserModel();
    (sound ? row.soundOn : row.musicOn) = on;
    const std::string field = sound ? "soundOn" : "musicOn";
    store(field, on);
    bus.dispatchSignal(sound ? SignalsManager::ON_SOUND_SETTED : SignalsManager::ON_MUSIC_SETTED, Payload{{field, on}});
}

void SettingsMedator::store(const std::string& field, bool on) {
    User& user = User::getInstance();
    if (user.updateUser(user.getUserModel())) return;
    // The database has logged its own reason; the setting still holds until the app closes.
    engine::Log::line("[Settings] " + field + " " + (on ? "true" : "false") +
                      " is not stored; it holds for this run only");
}

}  // namespace brellmoor
