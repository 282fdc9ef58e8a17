// Once the home screen has first appeared: the game service's set-up, which signs in by itself on
#include "com/commands/LoginGameCenterCommand.hpp"

#include "GameServiceExtension.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"

namespace brellmoor {

LoginGameCenterCommand::LoginGameCenterCommand() {
    auto* extension = services::GameServiceExtension::instance();
    if (Constants::OS == Constants::iOS) {
        if (extension) extension->signIn();
        return;
    }
    TWDataBase& db = TWDataBase::getInstance();
    auto user = db.getUser();
    if (!user || !user->firstGPS || !extension) return;
    extension->signIn();
    db.updateUserProperty("firstGPS", false);
}

}  // namespace brellmoor
