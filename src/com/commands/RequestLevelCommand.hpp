// Opens a level: loads its row pictures, then goes to the play screen and, while the stored flag
// asks for it, shows the tutorial.
#pragma once

#include <string>

#include "com/components/signals/Payload.hpp"
#include "signal/Registration.hpp"

namespace brellmoor {

class RequestLevelCommand {
    class Token {
        friend class RequestLevelCommand;
        Token() = default;
    };

public:
    explicit RequestLevelCommand(Token);
    static RequestLevelCommand& getInstance();

    // `levelToRequest`: "LEVEL1" to "LEVEL9"; the level number is its sixth character.
    void requestLevel(const std::string& levelToRequest);

private:
    void onImagesLevelCompleted(const Payload* o);

    int levelRequested_ = 0;
    engine::Registrations hearings_;
};

}  // namespace brellmoor
