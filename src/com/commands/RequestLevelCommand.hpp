// Opens a level: has its row pictures loaded, and once they are in, makes it the play screen's
// level and enters the grid section; one second later shows the tutorial once.
#pragma once

#include <string>

#include "engine/signal/Registration.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

class RequestLevelCommand {
    class Token {
        friend class RequestLevelCommand;
        Token() = default;
    };

public:
    explicit RequestLevelCommand(Token);
    static RequestLevelCommand& getInstance();

    // `levelToRequest` is "LEVEL1" to "LEVEL9" (Constants::levelId); any other text opens nothing.
    void requestLevel(const std::string& levelToRequest);

private:
    void onImagesLevelCompleted(const Payload* payload);
    void checkTutorial();

    engine::DelayedCalls pendingChecks_;
    engine::Registrations hearings_;
};

}  // namespace brellmoor
