// Books a right answer (typed, or by the thunderbolt): the character solved, the player's
// trophy, points, power and level, the win panels, and the win announced half a second later.
#include "src/com/commands/WinCharacterCommand.hpp"

#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/tween/Tween.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/punctuation/Calculator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/StarsMediator.hpp"
#include "src/com/mediator/WinInformationMediator.hpp"

namespace brellmoor {

WinCharacterCommand::WinCharacterCommand(const std::string& id_personaje, double timeLapsed, int tries, bool isRedeem,
                                         int currentCharacterVersion) {
    auto& db = TWDataBase::getInstance();
    auto& user = User::getInstance();
    auto& bus = SignalsManager::getInstance();

    CharacterModel personaje;
    try {
        personaje = db.getPersonajeInfo(id_personaje, currentCharacterVersion);
    } catch (const engine::SqlError&) {
        engine::Log::line("[WIN] " + id_personaje + " cannot be read; the win is not booked");
        settleRedeem(isRedeem, false);
        return;
    }
    if (personaje.state == Constants::COMPLETED) {
        // A character is won once: a second judgement of the same answer books nothing.
        engine::Log::line("[WIN] " + id_personaje + " is solved already; the win is not booked again");
        settleRedeem(isRedeem, false);
        return;
    }
    PrizeModel prize = Calculator::calculatePoints(timeLapsed, tries, id_personaje);
    personaje.state = Constants::COMPLETED;
    personaje.time = timeLapsed;
    const int storedTries = isRedeem ? Constants::THUNDERBOLT_TRIES : tries;
    personaje.tries = storedTries;
    personaje.points = isRedeem ? 100 : prize.points;

    const auto booked =
        user.bookWin(personaje, timeLapsed, storedTries, static_cast<int>(personaje.points), prize.starPrize);
    if (!booked) {
        settleRedeem(isRedeem, false);
        return;
    }
    booked_ = true;
    settleRedeem(isRedeem, true);
    Constants::currentCharacterGuessed = id_personaje;
    auto winModel = std::make_shared<WinCharacterModel>(*booked);

    auto& panels = WinInformationMediator::getInstance();
    panels.preparePanels();
    WinInformationList information;
    WinPointsModel points;
    points.tries = storedTries;
    points.hasStar = winModel->isStar;
    points.points = winModel->points;
    points.numCharacter = user.getCharacterTotalNumber();
    information.emplace_back(points);
    if (winModel->isLevelUnlocked) {
        WinLevelModel level;
        level.nextLevel = winModel->levelUnlocked;
        information.emplace_back(level);
        bus.dispatchSignal(SignalsManager::ON_LEVEL_UNLOCKED, Payload{{"level", winModel->levelUnlocked}});
    }
    if (winModel->isBadgeUnlocked) {
        WinBadgeModel badge;
        badge.nextBadge = winModel->badgeUnlocked;
        badge.previousBadge = winModel->badgeUnlocked - 1;
        information.emplace_back(badge);
    }
    bus.dispatchSignal(SignalsManager::ON_SOUND_TRIGGEDED, Payload{{"id", Constants::SOUND_WIN}});
    panels.showInformacion(information);

    engine::Tween::delayedCall(Constants::WIN_INFORMATION_TRANSITION_SPEED, [winModel, isRedeem] {
        auto& signals = SignalsManager::getInstance();
        signals.dispatchSignal(SignalsManager::ON_WIN_INFORMATION_SHOW_FINISHED, Payload{});
        signals.dispatchSignal(SignalsManager::ON_WIN_CHARACTER, Payload{{"winModel", winModel.get()}});
        if (isRedeem) signals.dispatchSignal(SignalsManager::ON_REDEEM_FINISHED, Payload{});
    });
}

void WinCharacterCommand::settleRedeem(bool isRedeem, bool booked) {
    // The thunderbolt's charge time was to be stored with this win: without the win it was not spent.
    if (!isRedeem) return;
    if (StarsMediator* stars = engine::SingletonSlot<StarsMediator>::current()) stars->settleRedeem(booked);
}

}  // namespace brellmoor
