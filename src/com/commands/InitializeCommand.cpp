// The start-up step after the root view: letters per row, the asset loading, the sound mediator.
#include "com/commands/InitializeCommand.hpp"

#include <cmath>

#include "com/Brellmoor.hpp"
#include "com/StartupServices.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/lang/Lang.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"
#include "com/components/utils/Utils.hpp"
#include "com/mediator/SoundMediator.hpp"

namespace brellmoor {

InitializeCommand::InitializeCommand() {
    Utils& utils = Utils::getInstance();
    Constants::MAX_LETTERS_PER_ROW =
        utils.scale > 0 ? static_cast<int>(std::floor((utils.stageWidth - 40 * utils.scale) / (5 * utils.scale))) : 0;

    StartupServices::current().startAssetLoading(
        [] {
            SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_ASSETS_COMPLETED, Payload{{"id", 1}});
            Constants::CLUES_REWARD_NUMBER = 15;
        },
        [](const std::string& file, const std::string& why) {
            Brellmoor::failStartup("cannot load the start-up file " + file + ": " + why);
        });

    Lang::getInstance();
    User::getInstance();
    SoundMediator::create();
}

}  // namespace brellmoor
