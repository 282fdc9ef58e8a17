// Books a wrong answer: one more stored attempt, the publisher's failed and start events, the
// sound and the fail signal.
#pragma once

#include <string>

namespace brellmoor {

class LooseCharacterCommand {
public:
    LooseCharacterCommand(const std::string& id_personaje, int tries, const std::string& user_text);

    // False when the save refused the attempt: then nothing else happens, the answer does not count.
    bool isBooked() const { return booked_; }

private:
    bool booked_ = false;
};

}  // namespace brellmoor
