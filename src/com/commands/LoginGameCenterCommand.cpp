// Once the home screen has first appeared: the game service's set-up, which signs in by itself on
#include "com/commands/LoginGameCenterCommand.hpp"

#include "com/components/constants/Constants.hpp"
#include "com/components/extensions/gamecenter/GameCenterAndroidController.hpp"
#include "com/components/extensions/gamecenter/GameCenterController.hpp"

namespace brellmoor {

LoginGameCenterCommand::LoginGameCenterCommand() {
    if (Constants::OS == Constants::iOS) {
        GameCenterController::getInstance().initialize();
    } else {
        GameCenterAndroidController::create().initialize();
    }
}

}  // namespace brellmoor
