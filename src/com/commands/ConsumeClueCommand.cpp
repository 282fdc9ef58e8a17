// Spends one clue of the player's stock on a character, through the player.
#include "src/com/commands/ConsumeClueCommand.hpp"

#include "src/com/components/user/User.hpp"

namespace brellmoor {

ConsumeClueModel ConsumeClueCommand::execute(const std::string& characterId) {
    return User::getInstance().consumeClue(characterId);
}

}  // namespace brellmoor
