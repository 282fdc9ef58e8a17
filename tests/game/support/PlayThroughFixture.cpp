// A player who goes through the game by real taps on the real bundle.
#include "tests/game/support/PlayThroughFixture.hpp"

#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/CluesMediator.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/sections/CluesView.hpp"

namespace testsupport {

using brellmoor::Constants;
using brellmoor::SignalsManager;

// Plays by tapping named stage objects through the driver, then waiting in driver time for the
// section, play state or signal that shows the tap worked. For one character, solve picks the
// route: openTyping brings up the keyboard, typeAndCheck answers, and waitOutTheWin runs on until
// the grid is back and the save holds the character as completed. Signals are judged by count,
// because the record covers the whole launch: its length is taken before a step and must grow
// after it. A false is handed up to solveLevel, which turns it into a test failure.
std::string PlayThroughFixture::section() const { return brellmoor::Navigator::getInstance().getCurrentSection(); }

bool PlayThroughFixture::toLevels() {
    if (!driver_->tapNamed("PlayHomeButton")) return false;
    // The comma expression lets the screen settle for 0.6 s only once LEVELS is reached, and then
    // yields true; on a timeout it is skipped and false comes back.
    return waitFor([&] { return section() == Constants::LEVELS; }, 2) && (driver_->advance(0.6), true);
}

bool PlayThroughFixture::enterLevel(int level) {
    // Counted before the tap, because the tutorial's signal may come while the section is still
    // changing; counted later, it would be missed and the tutorial left open.
    const auto tutorials = heardOf(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW).size();
    if (!driver_->tapNamed("LEVEL" + std::to_string(level))) return false;
    if (!waitFor([&] { return section() == Constants::GRID; }, 10)) return false;
    driver_->advance(1.2);
    if (heardOf(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW).size() > tutorials) {
        driver_->advance(0.6);
        for (int step = 1; step < 5; ++step) {
            if (!driver_->tapNamed("tutorial_advance")) return false;
            driver_->advanceFrames(1);
        }
        if (!driver_->tapNamed("close_tutorial")) return false;
        driver_->advance(0.6);
    }
    return runUntilState(Constants::GRID_STATE, 2);
}

std::string PlayThroughFixture::characterId(int level, int number) const {
    return brellmoor::XMLDataModel::getInstance().getCharacterLabelFromNum(level, number).value_or("");
}

bool PlayThroughFixture::isSolved(int level, int number) const {
    return brellmoor::TWDataBase::getInstance().getPersonajeInfo(characterId(level, number), 0).state ==
           Constants::COMPLETED;
}

bool PlayThroughFixture::openTyping(int number) {
    // After a wrong answer the character is still open, so the tap on the grid is left out and
    // only the zoom to the keyboard remains.
    if (mediator().getState() != Constants::CHARACTER_STATE) {
        if (!runUntilState(Constants::GRID_STATE, 2)) return false;
        // Characters count from 1, row by row, five to a row: number 8 gives column 7 % 5 = 2 and
        // row 7 / 5 = 1.
        const auto centre = tileCentre((number - 1) % 5, (number - 1) / 5);
        driver_->tap(centre.x, centre.y);
        driver_->advanceFrames(1);
        if (!runUntilState(Constants::CHARACTER_STATE, 2)) return false;
        driver_->advance(0.6);
    }
    tapCharacter();
    if (!runUntilState(Constants::ZOOMED_IN_CHARACTER, 2)) return false;
    driver_->advance(0.6);
    return true;
}

bool PlayThroughFixture::typeAndCheck(const std::string& label, bool right) {
    typeName(label, right);
    // A fatal assertion ends only the method it stands in, so it is looked up here before the
    // check button is pressed.
    if (HasFatalFailure()) return false;
    pressCheck();
    return true;
}

// winsBefore must be counted before the winning tap: with 2 earlier wins the wait ends at the
// third, even if that one came before this call. The save is asked last, so a win that was shown
// but not stored gives false.
bool PlayThroughFixture::waitOutTheWin(std::size_t winsBefore, int level, int number) {
    if (!waitFor([&] { return heardOf(SignalsManager::ON_WIN_INFORMATION_FINISHED).size() > winsBefore; }, 20))
        return false;
    driver_->advance(1.5);
    if (!runUntilState(Constants::CHARACTER_STATE, 3)) return false;
    backKey();
    return runUntilState(Constants::GRID_STATE, 3) && isSolved(level, number);
}

bool PlayThroughFixture::solveByThunderbolt(int level, int number) {
    if (isSolved(level, number)) return true;
    const auto wins = heardOf(SignalsManager::ON_WIN_INFORMATION_FINISHED).size();
    if (!openTyping(number) || !driver_->tapNamed("accesStarsPanel")) return false;
    driver_->advance(0.6);
    if (!driver_->tapNamed("redeem")) return false;
    return waitOutTheWin(wins, level, number);
}

bool PlayThroughFixture::solve(int level, int number, bool wrongFirst) {
    Plan plan;
    if (wrongFirst) plan.wrongFirst.insert(number);
    return solve(level, number, plan);
}

bool PlayThroughFixture::openCluePanel() {
    if (!tapObject(*view().cluesButton)) return false;
    driver_->advance(0.6);
    return brellmoor::CluesMediator::getInstance().view()->isShowing();
}

bool PlayThroughFixture::closeCluePanel() {
    if (!driver_->tapNamed("closeClues")) return false;
    driver_->advance(0.6);
    return !brellmoor::CluesMediator::getInstance().view()->isShowing();
}

bool PlayThroughFixture::buyClues(int count) {
    if (!openCluePanel()) return false;
    auto& panel = *brellmoor::CluesMediator::getInstance().view();
    for (int n = 1; n <= count; ++n) {
        auto* button = panel.clueButton(n);
        // This makes count a total, not a number of purchases: with the first clue bought already,
        // a count of 3 buys only the second and third.
        if (!button->visible()) continue;  // bought already: its text shows
        if (!button->isActive() || !tapObject(button->imageButton())) return false;
        driver_->advance(0.3);
    }
    return closeCluePanel();
}

bool PlayThroughFixture::watchClueVideo() {
    // Both counts are taken before the panel opens, so an offer that arrives during its opening
    // still ends the wait below.
    const auto offers = heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS).size();
    const auto rewards = heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED).size();
    if (!openCluePanel()) return false;
    if (!Constants::isVideoRewardCached &&
        !waitFor([&] { return heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS).size() > offers; }, 5))
        return false;
    driver_->advanceFrames(1);
    if (!tapObject(*brellmoor::CluesMediator::getInstance().view()->videoButton())) return false;
    if (!waitFor([&] { return heardOf(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED).size() > rewards; }, 10))
        return false;
    driver_->advance(2.5);
    return closeCluePanel();
}

// The thunderbolt rules out the rest of the plan: a number also in wrongFirst gets no wrong
// answer. Otherwise the order is wrong answer, video, clues, name; the video goes first so that
// what it earns is there when clues are bought.
bool PlayThroughFixture::solve(int level, int number, const Plan& plan) {
    if (isSolved(level, number)) return true;
    if (plan.thunderbolt.count(number)) return solveByThunderbolt(level, number);
    const bool wrongFirst = plan.wrongFirst.count(number) > 0;
    const std::string id = characterId(level, number);
    const std::string label = brellmoor::XMLDataModel::getInstance().getLabel(id);
    if (wrongFirst) {
        if (!openTyping(number) || !typeAndCheck(label, false)) return false;
        if (!runUntilState(Constants::CHARACTER_STATE, 3)) return false;
        driver_->advance(0.6);
    }
    const auto wins = heardOf(SignalsManager::ON_WIN_INFORMATION_FINISHED).size();
    if (!openTyping(number)) return false;
    if (plan.clueVideo.count(number) && !watchClueVideo()) return false;
    if (const auto clues = plan.clues.find(number); clues != plan.clues.end() && !buyClues(clues->second)) return false;
    if (!typeAndCheck(label, true)) return false;
    return waitOutTheWin(wins, level, number);
}

// Both ends are included, and a range with first above last plays nothing and gives true. The run
// stops at the first failure, since the next character needs the grid back.
bool PlayThroughFixture::solveLevel(int level, int first, int last, const Plan& plan) {
    for (int number = first; number <= last; ++number) {
        if (!solve(level, number, plan)) {
            ADD_FAILURE() << "character " << number << " of level " << level << " was not solved";
            return false;
        }
    }
    return true;
}

void PlayThroughFixture::backKey() {
    back();
    driver_->advance(0.6);
}

}  // namespace testsupport
