// Books a wrong answer: the publisher's failed and start events, the sound, one more stored
// attempt and the fail signal.
#pragma once

#include <string>

namespace brellmoor {

class LooseCharacterCommand {
public:
    LooseCharacterCommand(const std::string& id_personaje, int tries, const std::string& user_text);
};

}  // namespace brellmoor
