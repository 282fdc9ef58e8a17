// The player: the stored row kept in memory, the win and clue bookkeeping, the current play.
#pragma once

#include <optional>
#include <string>

#include "engine/signal/Registration.hpp"
#include "src/com/components/signals/Payload.hpp"
#include "src/com/models/CharacterModel.hpp"
#include "src/com/models/UserModel.hpp"
#include "src/com/models/win/ConsumeClueModel.hpp"
#include "src/com/models/win/WinCharacterModel.hpp"

namespace brellmoor {

class User {
    class Token {
        friend class User;
        Token() = default;
    };

public:
    explicit User(Token);
    static User& getInstance();

    UserModel& getUserModel() { return user_obj; }
    // false when the row was not stored (the database logs why).
    bool updateUser(const UserModel& model);
    WinCharacterModel updatePunctuation(int numTries, int amount, bool hasStars);
    // A win booked whole: the solved character's row, the solving time and updatePunctuation's
    // bookkeeping, stored together. When the save refuses them the player is put back as before
    // and there is no result; without a save the win counts for the run.
    std::optional<WinCharacterModel> bookWin(const CharacterModel& solved, double timeLapsed, int storedTries,
                                             int points, bool hasStars);
    ConsumeClueModel consumeClue(const std::string& currentCharacterID);
    // The version of the current character in the level file (the rows are keyed by id and version).
    int currentCharacterVersion() const;
    void setCurrentCharacterNumber(int currentNum, int currentLevel);
    int getCharacterTotalNumber() const { return currentCharacterTotalNumber_; }
    double getGolds() const { return golds_; }
    double getSilvers() const { return silvers_; }
    double getBronzes() const { return bronzes_; }
    int getTime() const { return static_cast<int>(time_); }
    void setTime(int ms);

    double level = 0;
    double punctuation = 0;
    double punctuationGC = 0;
    double stars = 0;
    double clues = 0;
    bool isTutorialSeen = false;

    std::string currentCharacterID;
    int currentGridNum = 0;
    int currentCharacterGridNumber = 0;
    bool isLoggedInFacebook = false;
    // The play screen's typing mode is open on the current character and its answer not yet judged.
    bool isTypingAnswer = false;
    bool isLoggedInGameCenter = false;

private:
    // What a booking changes of the player in memory, to be put back when the save refuses it.
    struct Memory {
        UserModel row;
        double level, punctuation, punctuationGC, stars, clues, golds, silvers, bronzes, time;
    };
    Memory memory() const;
    void restore(const Memory& before);

    void onFacebookLoggedIn(const Payload*) { isLoggedInFacebook = true; }
    void onFacebookLoggedOut(const Payload*) { isLoggedInFacebook = false; }
    void onDatabaseInitialized(const Payload*);
    void onUpdateUserProperty(const Payload* payload);
    void onRewardVideoFinished(const Payload* payload);

    UserModel user_obj;
    double golds_ = 0, silvers_ = 0, bronzes_ = 0;
    double time_ = 0;
    int currentCharacterTotalNumber_ = 0;

    // Last, so it stops hearing the bus before anything else of it goes.
    engine::Registrations hearings_;
};

}  // namespace brellmoor
