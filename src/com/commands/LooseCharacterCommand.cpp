// Books a wrong answer: the publisher's failed and start events, the sound, one more stored
// attempt and the fail signal.
#include "com/commands/LooseCharacterCommand.hpp"

#include <cmath>

#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/extensions/korvo/KorvoController.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"

namespace brellmoor {

LooseCharacterCommand::LooseCharacterCommand(const std::string& id_personaje, int tries,
                                             const std::string& user_text) {
    auto& korvo = KorvoController::getInstance();
    korvo.sendEventLevelFailed(id_personaje);
    korvo.sendEventLevelStart(id_personaje);
    auto& bus = SignalsManager::getInstance();
    bus.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_LOOSE}});

    auto& user = User::getInstance();
    const int version = user.currentCharacterVersion();
    auto& db = TWDataBase::getInstance();
    CharacterModel personaje = db.getPersonajeInfo(id_personaje, version);
    personaje.tries = (std::isnan(personaje.tries) ? 0 : personaje.tries) + 1;
    db.updatePersonaje(personaje);

    bus.dispatchSignal(SignalsManager::ON_FAIL_CHARACTER, Payload{{"id_personaje", id_personaje},
                                                                  {"tries", tries},
                                                                  {"user_text", user_text},
                                                                  {"personaje_label", personaje.label}});
}

}  // namespace brellmoor
