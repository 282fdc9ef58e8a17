// The player: the stored row kept in memory, the win and clue bookkeeping, the current play.
#include "src/com/components/user/User.hpp"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/sql/SqlError.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/extensions/korvo/KorvoController.hpp"
#include "src/com/components/punctuation/Calculator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/models/XMLDataModel.hpp"

namespace brellmoor {

User& User::getInstance() { return engine::SingletonSlot<User>::get(Token{}); }

User::User(Token) {
    TWDataBase::getInstance();
    isLoggedInGameCenter = false;
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_FACEBOOK_LOOGED_IN, this, &User::onFacebookLoggedIn);
    hearings_ += bus.connect(SignalsManager::ON_FACEBOOK_LOOGED_OUT, this, &User::onFacebookLoggedOut);
    hearings_ += bus.connect(SignalsManager::ON_DATABASE_INITIALIZED, this, &User::onDatabaseInitialized);
    hearings_ += bus.connect(SignalsManager::ON_UPDATE_USER_PROPERTY, this, &User::onUpdateUserProperty);
    hearings_ += bus.connect(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, this, &User::onRewardVideoFinished);
}

void User::onDatabaseInitialized(const Payload*) {
    auto& db = TWDataBase::getInstance();
    std::optional<UserModel> row;
    try {
        row = db.getUser();
    } catch (const engine::SqlError&) {
        // Played on, a new player in memory would later be written over the progress the file holds.
        db.closeForThisRun("the player row cannot be read");
    }
    if (!row) {
        // No save could be opened: play on with a first-run player held in memory.
        engine::Log::line("[USER] no player row; starting from a new player");
        row = UserModel{};
    }
    user_obj = *row;
    golds_ = user_obj.golds;
    silvers_ = user_obj.silvers;
    bronzes_ = user_obj.bronzes;
    level = user_obj.level;
    punctuation = user_obj.punctuation;
    punctuationGC = user_obj.punctuationGC;
    stars = user_obj.stars;
    clues = user_obj.clues;
    time_ = user_obj.time;
    isTutorialSeen = user_obj.isTutorialSeen;
    isLoggedInFacebook = false;
}

void User::onUpdateUserProperty(const Payload* payload) {
    if (!payload) return;
    std::string prop = payload->text("prop");
    auto value = payload->get("value");
    if (!value) return;
    if (prop == "lightningCounter") user_obj.lightningCounter = value->asNumber();
    else if (prop == "lightningVideoRewardUses") user_obj.lightningVideoRewardUses = value->asNumber();
    else if (prop == "firstGPS") user_obj.firstGPS = value->asBool();
    else if (prop == "soundOn") user_obj.soundOn = value->asBool();
    else if (prop == "musicOn") user_obj.musicOn = value->asBool();
    else if (prop == "isTutorialSeen") user_obj.isTutorialSeen = value->asBool();
    else if (prop == "clues") user_obj.clues = value->asNumber();
    else if (prop == "stars") user_obj.stars = value->asNumber();
    else if (prop == "level") user_obj.level = value->asNumber();
    else if (prop == "punctuation") user_obj.punctuation = value->asNumber();
    else if (prop == "punctuationGC") user_obj.punctuationGC = value->asNumber();
    else if (prop == "golds") user_obj.golds = value->asNumber();
    else if (prop == "silvers") user_obj.silvers = value->asNumber();
    else if (prop == "bronzes") user_obj.bronzes = value->asNumber();
    else if (prop == "time") user_obj.time = value->asNumber();
    else if (prop == "firstPlayed") user_obj.firstPlayed = value->asNumber();
    else if (prop == "tries") user_obj.tries = value->asNumber();
    else if (prop == "levelCompleted") user_obj.levelCompleted = payload->text("value");
    else if (prop == "state") user_obj.state = payload->text("value");
}

bool User::updateUser(const UserModel& model) { return TWDataBase::getInstance().updateUser(model); }

void User::setTime(int ms) {
    time_ = ms;
    user_obj.time = ms;
}

WinCharacterModel User::updatePunctuation(int numTries, int amount, bool hasStars) {
    WinCharacterModel win;
    win.points = amount;
    if (numTries == Constants::THUNDERBOLT_TRIES || numTries == 1) {
        user_obj.golds = ++golds_;
    } else if (numTries == 2) {
        user_obj.silvers = ++silvers_;
    } else if (numTries == 3) {
        user_obj.bronzes = ++bronzes_;
    }
    if (amount != 0) {
        double oldPoints = punctuation;
        double newPoints = oldPoints + amount;
        win.isBadgeUnlocked = Calculator::calculateBadgeChange(oldPoints, newPoints);
        if (win.isBadgeUnlocked) win.badgeUnlocked = Calculator::getBadge(newPoints);
        user_obj.punctuation = punctuation = newPoints;
        user_obj.punctuationGC = punctuationGC = punctuationGC + amount;
    }
    if (hasStars) {
        user_obj.stars = ++stars;
        win.isStar = true;
    }
    if (level != Constants::TOTAL_LEVELS) {
        int current = static_cast<int>(level);
        int solved = TWDataBase::getInstance().getNumPersonajesCompletedByLevel(Constants::levelId(current));
        // The highest open level opens the next one once 20 of its 25 are solved. Testing ">= 20"
        // rather than "exactly 20" lets a save that somehow passed 20 without opening it recover.
        if (static_cast<double>(solved) / Constants::CHARACTERS_PER_LEVEL >= Constants::PORCENTAJE_DESBLOQUEO_NIVEL) {
            win.isLevelUnlocked = true;
            win.levelUnlocked = current + 1;
            user_obj.level = level = current + 1;
            // Told to the publisher once the level's opening has landed with the win.
            TWDataBase::getInstance().whenStored(
                [next = current + 1] { KorvoController::getInstance().sendEventLevelUnlocked(next); });
        }
    }
    updateUser(user_obj);
    return win;
}

std::optional<WinCharacterModel> User::bookWin(const CharacterModel& solved, double timeLapsed, int storedTries,
                                               int points, bool hasStars) {
    auto& db = TWDataBase::getInstance();
    const Memory before = memory();
    WinCharacterModel win;
    // The character's row and the player's row land together or not at all: never a solved
    // character without its points, nor points without their character.
    const bool stored = db.runInTransaction([&] {
        db.updatePersonaje(solved);
        setTime(
            static_cast<std::int32_t>(static_cast<std::int64_t>(getTime()) + static_cast<std::int64_t>(timeLapsed)));
        win = updatePunctuation(storedTries, points, hasStars);
    });
    if (!stored && db.isOpen()) {
        // Kept in memory, the win would be stored half by the next whole-row write.
        restore(before);
        engine::Log::line("[USER] the win of " + solved.name + " was not stored; it does not count");
        return std::nullopt;
    }
    return win;
}

User::Memory User::memory() const {
    return {user_obj, level, punctuation, punctuationGC, stars, clues, golds_, silvers_, bronzes_, time_};
}

void User::restore(const Memory& before) {
    user_obj = before.row;
    level = before.level;
    punctuation = before.punctuation;
    punctuationGC = before.punctuationGC;
    stars = before.stars;
    clues = before.clues;
    golds_ = before.golds;
    silvers_ = before.silvers;
    bronzes_ = before.bronzes;
    time_ = before.time;
}

int User::currentCharacterVersion() const {
    return XMLDataModel::getInstance().getCharacterVersion(currentGridNum, currentCharacterGridNumber);
}

ConsumeClueModel User::consumeClue(const std::string& characterId) {
    const int version = currentCharacterVersion();
    auto& db = TWDataBase::getInstance();
    ConsumeClueModel result;
    CharacterModel character;
    try {
        character = db.getPersonajeInfo(characterId, version);
    } catch (const engine::SqlError&) {
        // Without its row the clue could not be marked on the character: none is spent.
        result.succes = false;
        result.cluesLeft = static_cast<int>(clues);
        result.characterCurrentConsumedClues = 0;
        return result;
    }
    double spent = std::isnan(character.spent_clues) ? 0 : character.spent_clues;
    if (clues <= 0) {
        result.succes = false;
        result.cluesLeft = 0;
        result.characterCurrentConsumedClues = static_cast<int>(spent);
        return result;
    }
    user_obj.clues = --clues;
    character.spent_clues = spent + 1;
    // The clue taken and the clue marked on the character land together: a stop in between
    // would cost the player a clue that no character shows.
    const bool stored = db.runInTransaction([&] {
        updateUser(user_obj);
        db.updatePersonaje(character);
    });
    if (!stored && db.isOpen()) {
        // The save refused the pair and kept neither: nor does the player, so no later whole-row
        // write stores a clue taken that no character shows.
        user_obj.clues = ++clues;
        engine::Log::line("[USER] the clue was not stored; none is spent");
        result.succes = false;
        result.cluesLeft = static_cast<int>(clues);
        result.characterCurrentConsumedClues = static_cast<int>(spent);
        return result;
    }
    result.succes = true;
    result.cluesLeft = static_cast<int>(clues);
    result.characterCurrentConsumedClues = static_cast<int>(character.spent_clues);
    return result;
}

void User::setCurrentCharacterNumber(int currentNum, int currentLevel) {
    currentCharacterGridNumber = currentNum;
    currentCharacterTotalNumber_ = currentNum + Constants::CHARACTERS_PER_LEVEL * (currentLevel - 1);
}

void User::onRewardVideoFinished(const Payload* payload) {
    if (!payload || payload->text("type") != Constants::REWARD_TYPE_CLUES) return;
    int added = Constants::CLUES_REWARD_NUMBER;
    clues += added;
    user_obj.clues = clues;
    user_obj.stars = stars;
    updateUser(user_obj);
    KorvoController::getInstance().sendEventWalletUpdate({{"dailyLogin", -1},
                                                          {"walletValue", static_cast<int>(clues)},
                                                          {"itemValue", added},
                                                          {"source", 0},
                                                          {"item", "clue"},
                                                          {"category", 0}});
    Payload notice{{"id", nullptr}};
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_INAPP_PURCHASE_DATABASE_UPDATED, &notice);
}

}  // namespace brellmoor
