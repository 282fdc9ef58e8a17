// The start-up step after the root view: letters per row, the asset loading, the sound mediator.
#include "src/com/commands/InitializeCommand.hpp"

#include <cmath>

#include "src/com/Brellmoor.hpp"
#include "src/com/StartupServices.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/mediator/SoundMediator.hpp"

namespace brellmoor {

InitializeCommand::InitializeCommand() {
    Utils& utils = Utils::getInstance();
    Constants::MAX_LETTERS_PER_ROW =
        utils.scale > 0 ? static_cast<int>(std::floor((utils.stageWidth - 40 * utils.scale) / (5 * utils.scale))) : 0;

    // The asset store sends the completion itself; a loader standing in for it calls the same sender.
    StartupServices::current().startAssetLoading(
        &Assets::sendAssetsCompleted, [](const std::string& file, const std::string& why) {
            Brellmoor::failStartup("cannot load the start-up file " + file + ": " + why);
        });

    Lang::getInstance();
    User::getInstance();
    SoundMediator::create();
}

}  // namespace brellmoor
