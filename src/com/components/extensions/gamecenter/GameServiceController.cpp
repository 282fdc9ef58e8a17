// GameServiceController: the sign-in results, the win handler and the reports to the service.
#include "src/com/components/extensions/gamecenter/GameServiceController.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/sql/SqlError.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/models/GameCenterAchievementsModel.hpp"
#include "src/com/models/win/WinCharacterModel.hpp"

namespace brellmoor {

namespace {
using Result = services::GameServiceExtension::Result;

const std::string& earnedStatus() { return Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE; }

// Both statuses count as earned, so a bonus already paid is not paid again while the unlock is
// still waiting to be sent.
bool achievementAlreadyAccomplished(const std::string& status) {
    return status == Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER ||
           status == Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE;
}

const char* flag(bool value) { return value ? "true" : "false"; }
}  // namespace

// The extension is looked up once, here, so one created later is not picked up; the iOS form
// creates it while preparing the argument. Hearing the bus is left to the derived constructors,
// because onButtonClicked is pure virtual here and a signal heard during this constructor would
// have no override to run. platform_ holds references and pointers, so the strings behind them
// must outlive the controller.
GameServiceController::GameServiceController(Platform platform)
    : database_(TWDataBase::getInstance()),
      user_(User::getInstance()),
      platform_(std::move(platform)),
      extension_(services::GameServiceExtension::instance()) {}

GameServiceController::~GameServiceController() {
    // The extension may outlive this controller; its later results must not reach it.
    if (extension_ && services::GameServiceExtension::instance() == extension_) extension_->onResult(nullptr);
}

bool GameServiceController::serviceAvailable() const {
    return extension_ && services::GameServiceExtension::isSupported();
}

void GameServiceController::listenToBus() {
    auto& bus = SignalsManager::getInstance();
    hearings_ += bus.connect(SignalsManager::ON_BUTTON_CLICKED, this, &GameServiceController::onButtonClicked);
    hearings_ += bus.connect(SignalsManager::ON_WIN_CHARACTER, this, &GameServiceController::onWin);
    hearings_ += bus.connect(SignalsManager::CALL_TO_AUTHENTICATE, this, &GameServiceController::onCallToAuthenticate);
}

// Needs an extension: both initialize methods call this after serviceAvailable() has returned
// true. The handler captures this controller, which is why the destructor takes it back.
void GameServiceController::listenToService() {
    extension_->onResult([this](const Result& result) { onResult(result); });
}

void GameServiceController::log(const std::string& text) const { engine::Log::line(platform_.tag + " " + text); }

void GameServiceController::authenticateFor(const std::string& action) {
    actionAfterAuthenticate_ = action;
    authenticateLocalUser();
}

void GameServiceController::authenticateLocalUser() {
    log("authenticateLocalUser");
    // Without the service nothing would ever answer: the request goes nowhere.
    if (!serviceAvailable()) {
        log("the game service is not available");
        return;
    }
    // Counted and timed before the request goes out, so an answer given inside requestSignIn
    // already finds it waiting.
    ++signInsAsked_;
    // One member holds the timeout, so a new request restarts the wait for all of them: asked at 0
    // s and again at 40 s, both are given up at 100 s.
    signInTimeout_ = engine::DelayedCall(signInTimeoutSeconds, [this] { onSignInTimeout(); });
    requestSignIn();
}

// Answers are matched by count, not by request, with signInsAnswered_ kept at or below
// signInsAsked_. Two requests give asked 2, answered 0: the first answer makes it 1 and leaves the
// timeout running, the second makes it 2 and stops it, and a third returns false.
bool GameServiceController::answerSignIn() {
    if (signInsAnswered_ >= signInsAsked_) return false;
    if (++signInsAnswered_ == signInsAsked_) signInTimeout_.reset();
    return true;
}

void GameServiceController::onSignInTimeout() {
    signInTimeout_.reset();
    log("no answer to the sign-in after " + std::to_string(static_cast<int>(signInTimeoutSeconds)) +
        " s: taken as failed");
    // Gives up all waiting requests at once: with 3 asked and 1 answered, answered becomes 3, so a
    // failure arriving later is ignored. isLoggedIn_ stays as it was.
    signInsAnswered_ = signInsAsked_;
    actionAfterAuthenticate_.clear();
}

void GameServiceController::onCallToAuthenticate(const Payload* payload) {
    const std::string id = payload ? payload->text("id") : "";
    engine::Log::line("caall to authenticate! actionAfterAuthenticate = " + id);
    authenticateFor(id);
}

void GameServiceController::onResult(const Result& result) {
    switch (result.kind) {
        case Result::Kind::SignedIn: onSignedIn(answerSignIn()); break;
        case Result::Kind::SignInFailed:
            // Only the answer to a request still waiting: a late or repeated failure signs nobody out.
            if (answerSignIn()) onSignInFailed();
            break;
        case Result::Kind::SignedOut: onSignedOut(); break;
        case Result::Kind::AchievementUnlocked: onAchievementUnlocked(result.id); break;
        case Result::Kind::UnlockFailed:
        case Result::Kind::ScoreSubmitFailed: log("something went wrong: " + result.reason); break;
        case Result::Kind::ScoreSubmitted:
            log("the score " + std::to_string(result.score) + " submitted to leaderboard " + result.id);
            break;
    }
}

// An answer to a request goes through even when the player is already signed in, so its pending
// action is handed back. One that answers nothing goes through only while signed out, as after a
// timeout.
void GameServiceController::onSignedIn(bool answersARequest) {
    if (!answersARequest && isLoggedIn_) {
        log("a sign-in reported again: nothing more to do");
        return;
    }
    // Set before the signal and the reports: reportAchievement and reportScoreForCategory send
    // nothing while isLoggedIn_ is false.
    isLoggedIn_ = true;
    user_.isLoggedInGameCenter = true;
    engine::Log::line(signedInLine());
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_AUTH_SUCCEEDED, Payload{});
    checkOfflineAchievements();
    afterReports();
    engine::Log::line("Signed in! actionAfterAuthenticate = " + actionAfterAuthenticate_);
    if (actionAfterAuthenticate_.empty()) return;
    // Emptied before the hand-back, so a request made while it is carried out is kept.
    const std::string action = std::exchange(actionAfterAuthenticate_, "");
    SignalsManager::getInstance().dispatchSignal(SignalsManager::DELAYED_GAME_CENTER_ACTION, Payload{{"id", action}});
}

void GameServiceController::onSignInFailed() {
    engine::Log::line(signInFailedLine());
    signedOutNow();
}

void GameServiceController::onSignedOut() {
    log("player signed out.");
    signedOutNow();
}

// The waiting action goes only when no request is left: with 2 asked and 1 answered it stays for
// the second answer, with 2 and 2 it is cleared.
void GameServiceController::signedOutNow() {
    isLoggedIn_ = false;
    user_.isLoggedInGameCenter = false;
    if (signInsAnswered_ >= signInsAsked_) actionAfterAuthenticate_.clear();
}

void GameServiceController::onAchievementUnlocked(const std::string& id) {
    engine::Log::line("the achievement " + id + " was unlocked!");
    try {
        GameCenterAchievementsModel record = database_.getAchievements();
        // The status pointer can be null, and then nothing is written. Only the offline status is
        // promoted, so an unlock reported again causes no second write.
        const std::string* status = record.getProperty(id);
        if (status && *status == Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE) {
            record.setProperty(id, Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
            database_.updateGCAchievements(record);
        }
    } catch (const engine::SqlError&) {
        // Still "completado_offline": it is sent again after the next sign-in.
    }
    afterReports();
}

// Leaves the statuses alone: each changes when its own unlock is reported, so one that gets no
// answer is still in the list next time. The score goes along only if something was offline.
void GameServiceController::checkOfflineAchievements() {
    std::vector<std::string> offline;
    try {
        offline = database_.getAchievements().getOfflineAchievements();
    } catch (const engine::SqlError&) {
        return;  // reported after the next sign-in
    }
    if (offline.empty()) return;
    for (const std::string& id : offline) reportAchievement(id);
    reportScoreForCategory(static_cast<long long>(user_.punctuationGC), platform_.pointsBoard);
}

void GameServiceController::reportAchievement(const std::string& id) {
    log("reportAchivement: " + id);
    if (isLoggedIn_ && extension_) extension_->unlockAchievement(id, 100);
}

void GameServiceController::reportScoreForCategory(long long score, const std::string& board) {
    if (!isLoggedIn_ || !extension_) return;
    log("Report Score for category " + board + " total points: " + std::to_string(score));
    extension_->submitScore(board, score);
}

// Reads the save and works on a local record first, stores second and reports last. A read that
// throws therefore leaves the player's total and the save as they were. Without a win model the
// points are 0, which rules out the first gold but not the other achievements.
void GameServiceController::onWin(const Payload* payload) {
    const auto* win = payload ? payload->object<WinCharacterModel>("winModel") : nullptr;
    const int points = win ? win->points : 0;
    int bonus = 0;
    auto total = static_cast<long long>(user_.punctuationGC);
    GameCenterAchievementsModel record;
    std::vector<std::string> earned;
    int solved = 0;
    auto earn = [&](const std::string& id, std::string& status, int award) {
        earned.push_back(id);
        bonus += award;
        // A level completed is reported again on a later win; one the service took stays taken.
        if (status != Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER) status = earnedStatus();
    };

    try {
        record = database_.getAchievements();
        solved = static_cast<int>(database_.getPersonajesCompleted().size());
        log("totalPixelsCompleted " + std::to_string(solved));
        // Exactly 1 means this win completed the first character; at 2 or more a missed one is
        // left to earnDueAchievements.
        if (solved == 1) {
            const bool already = achievementAlreadyAccomplished(record.achi_1st_pixel);
            log(std::string("achievement already accomplished? ") + flag(already));
            if (!already) earn(platform_.firstPixel, record.achi_1st_pixel, valueGCAchievement);
        }
        if (points >= 90 && points <= 100 && user_.getGolds() == 1 &&
            !achievementAlreadyAccomplished(record.achi_1st_gold)) {
            earn(platform_.firstGold, record.achi_1st_gold, valueGCAchievement);
        }

        const int level = user_.currentGridNum;
        const int golds = database_.getGoldsPerLevel(level);
        const int done = database_.getNumPersonajesCompletedByLevel(Constants::levelId(level));
        log("goldsCompletedPerCurrentLevel: " + std::to_string(golds));
        if (golds == Constants::CHARACTERS_PER_LEVEL && !achievementAlreadyAccomplished(record.achi_all_golds_level)) {
            earn(platform_.allGolds, record.achi_all_golds_level, valueGCAchievement);
        }
        // The range check keeps the index inside levelCompleted, where level 1 is entry 0. No
        // check for an earlier award is needed, as this one adds 0 to the bonus.
        if (done == Constants::CHARACTERS_PER_LEVEL && level >= 1 && level <= Constants::LEVEL_COUNT) {
            const std::string column = "achi_level_" + std::to_string(level);
            earn(*platform_.levelCompleted[level - 1], *record.field(column), 0);
        }
        for (int n = 1; n <= Constants::LEVEL_COUNT; ++n) {
            const std::string* id = platform_.levelAllGolds[n - 1];
            if (!id) continue;
            std::string& status = *record.field("achi_level_" + std::to_string(n) + "_all_golds");
            if (database_.getGoldsPerLevel(n) == Constants::CHARACTERS_PER_LEVEL &&
                !achievementAlreadyAccomplished(status)) {
                earn(*id, status, valueGCAchievement);
            }
        }
    } catch (const engine::SqlError&) {
        // Nothing is earned now; the next start earns what the save then shows due.
        log("the win's achievements wait: the save cannot be read");
        return;
    }

    // The first pixel and the first gold in one win give 15 + 15, so a total of 200 becomes 230.
    total += bonus;
    // Runs even when nothing was earned; the record is then left out and just the player's row is
    // written. A false result stops the reports, so the service is not told of an achievement the
    // save refused.
    if (!storeEarned(record, !earned.empty(), static_cast<double>(total))) return;
    for (const std::string& id : earned) reportAchievement(id);
    reportScoreForCategory(static_cast<long long>(user_.punctuationGC), platform_.pointsBoard);
    reportScoreForCategory(solved, platform_.charactersBoard);
    afterReports();
}

// Works on the live player row, since that row is what updateUser is given; the old total is kept
// to undo the change.
bool GameServiceController::storeEarned(const GameCenterAchievementsModel& record, bool changed, double total) {
    UserModel& row = user_.getUserModel();
    const double before = row.punctuationGC;
    row.punctuationGC = total;
    // The statuses and their bonus land together: a bonus without its status would be paid again,
    // a status without its bonus never.
    const bool stored = database_.runInTransaction([&] {
        user_.updateUser(row);
        if (changed) database_.updateGCAchievements(record);
    });
    if (!stored && database_.isOpen()) {
        row.punctuationGC = before;
        log("the achievements and their bonus were not stored");
        return false;
    }
    user_.punctuationGC = total;
    return true;
}

// Called from both derived constructors, while isLoggedIn_ is still false, so it stores what is
// due and does not report it.
void GameServiceController::earnDueAchievements() {
    GameCenterAchievementsModel record;
    int solved = 0;
    std::array<int, Constants::LEVEL_COUNT> done{}, golds{};
    try {
        record = database_.getAchievements();
        solved = static_cast<int>(database_.getPersonajesCompleted().size());
        for (int n = 1; n <= Constants::LEVEL_COUNT; ++n) {
            done[n - 1] = database_.getNumPersonajesCompletedByLevel(Constants::levelId(n));
            golds[n - 1] = database_.getGoldsPerLevel(n);
        }
    } catch (const engine::SqlError&) {
        return;  // the save has logged why; the next start looks again
    }
    // The counts at a win are exact; a win whose announcement never came (the app ended in the
    // half second after it) left its achievements behind. What the counts show reached, and is
    // still not earned, is earned now, to be reported at the next sign-in.
    int bonus = 0;
    std::vector<std::string> earned;
    auto earn = [&](const std::string& id, std::string& status, int award) {
        // Stricter than the win handler: any status but the not-completed one is left alone, so an
        // award already stored is not paid again at the next start.
        if (status != Constants::ACHIEVEMENT_STATUS_NO_COMPLETED) return;
        status = Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE;
        earned.push_back(id);
        bonus += award;
    };
    // At least 1, not exactly 1, since more wins may have followed the missed one: with 3 solved
    // and the status still open, the first pixel is earned with its 15.
    if (solved >= 1) earn(platform_.firstPixel, record.achi_1st_pixel, valueGCAchievement);
    if (user_.getGolds() >= 1) earn(platform_.firstGold, record.achi_1st_gold, valueGCAchievement);
    if (std::find(golds.begin(), golds.end(), Constants::CHARACTERS_PER_LEVEL) != golds.end()) {
        earn(platform_.allGolds, record.achi_all_golds_level, valueGCAchievement);
    }
    for (int n = 1; n <= Constants::LEVEL_COUNT; ++n) {
        if (done[n - 1] == Constants::CHARACTERS_PER_LEVEL) {
            earn(*platform_.levelCompleted[n - 1], *record.field("achi_level_" + std::to_string(n)), 0);
        }
        const std::string* allGolds = platform_.levelAllGolds[n - 1];
        if (allGolds && golds[n - 1] == Constants::CHARACTERS_PER_LEVEL) {
            earn(*allGolds, *record.field("achi_level_" + std::to_string(n) + "_all_golds"), valueGCAchievement);
        }
    }
    if (earned.empty()) return;
    if (!storeEarned(record, true, user_.punctuationGC + bonus)) return;
    for (const std::string& id : earned) log("earned at start: " + id);
}

}  // namespace brellmoor
