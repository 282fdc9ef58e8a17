// Once the home screen has first appeared: the game service's set-up, which signs in by itself on
#include "src/com/commands/LoginGameCenterCommand.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/extensions/gamecenter/GameCenterAndroidController.hpp"
#include "src/com/components/extensions/gamecenter/GameCenterController.hpp"

namespace brellmoor {

LoginGameCenterCommand::LoginGameCenterCommand() {
    if (Constants::OS == Constants::iOS) {
        GameCenterController::getInstance().initialize();
    } else {
        GameCenterAndroidController::create().initialize();
    }
}

}  // namespace brellmoor
