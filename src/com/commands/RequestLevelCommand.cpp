// The level start: row pictures first, then the level, the grid section and the tutorial check.
#include "src/com/commands/RequestLevelCommand.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/models/LevelsLoadedModel.hpp"

namespace brellmoor {

RequestLevelCommand& RequestLevelCommand::getInstance() {
    return engine::SingletonSlot<RequestLevelCommand>::get(Token{});
}

RequestLevelCommand::RequestLevelCommand(Token) {
    hearings_ += SignalsManager::getInstance().connect(SignalsManager::ON_IMAGES_LEVEL_COMPLETED, this,
                                                       &RequestLevelCommand::onImagesLevelCompleted);
}

void RequestLevelCommand::requestLevel(const std::string& levelToRequest) {
    const int level = Constants::levelNumber(levelToRequest);
    if (level == 0) {
        engine::Log::line("[WARNING] RequestLevelCommand: no level in the id \"" + levelToRequest + "\"");
        return;
    }
    LevelsLoadedModel::getInstance();
    Assets::getInstance().loadImagesLevel(level);
}

void RequestLevelCommand::onImagesLevelCompleted(const Payload* payload) {
    if (!payload) return;
    const auto level = payload->integer("level");
    pendingChecks_ += engine::DelayedCall(1.0, [this] { checkTutorial(); });
    auto& bus = SignalsManager::getInstance();
    bus.dispatchSignal(SignalsManager::ON_LEVEL_CLICKED, Payload{{"level", level}});
    bus.dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, Payload{{"id", Constants::GRID}});
}

// A player who has left the play screen within that second is not shown the tutorial there.
void RequestLevelCommand::checkTutorial() {
    if (Navigator::getInstance().getCurrentSection() != Constants::GRID) return;
    auto& bus = SignalsManager::getInstance();
    User& user = User::getInstance();
    if (!user.isTutorialSeen) {
        bus.dispatchSignal(SignalsManager::ON_LIGHTBOX_HIDE, Payload{{"delay", 0}, {"speed", 0}});
        bus.dispatchSignal(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW, Payload{});
        user.isTutorialSeen = true;
        UserModel& model = user.getUserModel();
        model.isTutorialSeen = true;
        user.updateUser(model);
    } else {
        bus.dispatchSignal(SignalsManager::ON_LIGHTBOX_HIDE, Payload{});
    }
}

}  // namespace brellmoor
