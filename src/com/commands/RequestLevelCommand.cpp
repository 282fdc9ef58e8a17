// Opens a level: loads its row pictures, then goes to the play screen and, while the stored flag
#include "com/commands/RequestLevelCommand.hpp"

#include "com/components/assets/Assets.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"
#include "core/Singletons.hpp"
#include "tween/Tween.hpp"

namespace brellmoor {

namespace {
void afterLevelOpened() {
    auto& bus = SignalsManager::getInstance();
    User& user = User::getInstance();
    if (!user.isTutorialSeen) {
        bus.dispatchSignal(SignalsManager::ON_LIGHTBOX_HIDE, Payload{{"delay", 0}, {"speed", 0}});
        bus.dispatchSignal(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW, Payload{});
        user.isTutorialSeen = true;
        TWDataBase::getInstance().updateUserProperty("isTutorialSeen", true);
    } else {
        bus.dispatchSignal(SignalsManager::ON_LIGHTBOX_HIDE, Payload{});
    }
}
}  // namespace

RequestLevelCommand& RequestLevelCommand::getInstance() {
    return engine::SingletonSlot<RequestLevelCommand>::get(Token{});
}

RequestLevelCommand::RequestLevelCommand(Token) {
    hearings_ += SignalsManager::getInstance().connect(SignalsManager::ON_IMAGES_LEVEL_COMPLETED, this,
                                              &RequestLevelCommand::onImagesLevelCompleted);
}

void RequestLevelCommand::requestLevel(const std::string& levelToRequest) {
    if (levelToRequest.size() < 6 || levelToRequest[5] < '1' || levelToRequest[5] > '9') return;
    levelRequested_ = levelToRequest[5] - '0';
    Assets::getInstance().loadImagesLevel(levelRequested_);
}

void RequestLevelCommand::onImagesLevelCompleted(const Payload*) {
    if (levelRequested_ == 0) return;
    const int level = levelRequested_;
    levelRequested_ = 0;
    auto& bus = SignalsManager::getInstance();
    bus.dispatchSignal(SignalsManager::ON_LEVEL_CLICKED, Payload{{"level", level}});
    bus.dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED, Payload{{"id", Constants::GRID}});
    engine::Tween::delayedCall(1.0, afterLevelOpened);
}

}  // namespace brellmoor
