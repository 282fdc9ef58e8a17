// The levels section's mediator: the buttons' states from the save, the back step to HOME, and
#include "src/com/mediator/LevelsMediator.hpp"

#include "src/com/commands/RequestLevelCommand.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/navigator/Navigator.hpp"

namespace brellmoor {

LevelsMediator::LevelsMediator(LevelsView* view)
    : SectionMediator(view, Constants::LEVELS), navigator(Navigator::getInstance()) {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &LevelsMediator::onButtonClicked);
    hearings_ += bus.connect(SignalsManager::ON_LEVEL_UNLOCKED, this, &LevelsMediator::onSetupButtons);
    hearings_ += bus.connect(SignalsManager::ON_WIN_CHARACTER, this, &LevelsMediator::onSetupButtons);
    hearings_ += bus.connect(SignalsManager::ON_DATABASE_INITIALIZED, this, &LevelsMediator::onSetupButtons);
    hearings_ += bus.connect(SignalsManager::ON_LEVEL_CLICKED, this, &LevelsMediator::onLevelOpened);
    hearings_ += bus.connect(SignalsManager::ON_VIEW_LOAD, this, &LevelsMediator::onViewLoad);
}

void LevelsMediator::onButtonClicked(const Payload* o) {
    if (!o) return;
    const std::string id = o->text("id");
    if (id == "back_button") {
        if (navigator.getCurrentSection() == Constants::LEVELS) {
            SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_NAVIGATION_REQUESTED,
                                                         Payload{{"id", Constants::HOME}});
        }
        return;
    }
    if (Constants::levelNumber(id) == 0) return;
    // Opening a level takes a while (its pictures load); later taps must not queue more levels.
    if (!pendingLevel_.empty()) return;
    pendingLevel_ = id;
    RequestLevelCommand::getInstance().requestLevel(id);
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", "effect_1"}});
}

void LevelsMediator::onViewLoad(const Payload* o) {
    // Back on the list, whatever happened to the last request.
    if (o && o->text("id") == Constants::LEVELS) pendingLevel_.clear();
}

}  // namespace brellmoor
