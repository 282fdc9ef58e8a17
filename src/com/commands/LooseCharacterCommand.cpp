// Books a wrong answer: one more stored attempt, the publisher's failed and start events, the
// sound and the fail signal.
#include "src/com/commands/LooseCharacterCommand.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/sql/SqlError.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"

namespace brellmoor {

LooseCharacterCommand::LooseCharacterCommand(const std::string& id_personaje, int tries, const std::string& user_text) {
    auto& db = TWDataBase::getInstance();
    const int version = User::getInstance().currentCharacterVersion();
    // The attempt is stored first: one the save refuses is not told as wrong either, so the player
    // answers again and no later win is booked on too few attempts (a silver taken for a gold).
    CharacterModel personaje;
    bool stored = false;
    try {
        personaje = db.getPersonajeInfo(id_personaje, version);
        personaje.tries = (std::isnan(personaje.tries) ? 0 : personaje.tries) + 1;
        stored = db.updatePersonaje(personaje);
    } catch (const engine::SqlError&) {
        // A row that cannot be read takes no attempt; the database has logged why.
    }
    if (!stored && db.isOpen()) {
        engine::Log::line("[LOOSE] the wrong answer to " + id_personaje + " was not stored; it does not count");
        return;
    }
    booked_ = true;

    auto& korvo = KorvoController::getInstance();
    korvo.sendEventLevelFailed(id_personaje);
    korvo.sendEventLevelStart(id_personaje);
    auto& bus = SignalsManager::getInstance();
    bus.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_LOOSE}});
    bus.dispatchSignal(SignalsManager::ON_FAIL_CHARACTER, Payload{{"id_personaje", id_personaje},
                                                                  {"tries", tries},
                                                                  {"user_text", user_text},
                                                                  {"personaje_label", personaje.label}});
}

}  // namespace brellmoor
