// A player who goes through the game by real taps on the real bundle.
#include "game/support/PlayThroughFixture.hpp"

#include "com/components/configuration/Config.hpp"
#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/hangletters/WordCalculator.hpp"
#include "com/components/navigator/Navigator.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/models/XMLDataModel.hpp"
#include "events/KeyCode.hpp"

namespace testsupport {

using brellmoor::Constants;
using brellmoor::SignalsManager;

std::string PlayThroughFixture::section() const {
    return brellmoor::Navigator::getInstance().getCurrentSection();
}

bool PlayThroughFixture::toLevels() {
    if (!driver_->tapNamed("PlayHomeButton")) return false;
    return waitFor([&] { return section() == Constants::LEVELS; }, 2) && (driver_->advance(0.6), true);
}

bool PlayThroughFixture::enterLevel(int level) {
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
    if (mediator().getState() != Constants::CHARACTER_STATE) {
        if (!runUntilState(Constants::GRID_STATE, 2)) return false;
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

bool PlayThroughFixture::typeName(const std::string& label, bool right) {
    for (const auto& character : brellmoor::WordCalculator::slotCharacters(label)) {
        if (brellmoor::Config::isSpecialLetter(character)) continue;
        std::string key = character;
        if (!right) key = character == "Z" || character == "z" ? "Q" : "Z";
        if (!tapKey(key)) {
            ADD_FAILURE() << "no key writes '" << key << "' of " << label;
            return false;
        }
    }
    return true;
}

bool PlayThroughFixture::pressCheck() {
    auto* check = view().keyboard->checkButton;
    if (check->getID() != "keyboard_submit") return false;
    return tapObject(*check);
}

bool PlayThroughFixture::solve(int level, int number, bool wrongFirst) {
    if (isSolved(level, number)) return true;
    const std::string id = characterId(level, number);
    const std::string label = brellmoor::XMLDataModel::getInstance().getLabel(id);
    if (wrongFirst) {
        if (!openTyping(number) || !typeName(label, false) || !pressCheck()) return false;
        if (!runUntilState(Constants::CHARACTER_STATE, 3)) return false;
        driver_->advance(0.6);
    }
    const auto wins = heardOf(SignalsManager::ON_WIN_INFORMATION_FINISHED).size();
    if (!openTyping(number) || !typeName(label, true) || !pressCheck()) return false;
    if (!waitFor([&] { return heardOf(SignalsManager::ON_WIN_INFORMATION_FINISHED).size() > wins; }, 15)) return false;
    driver_->advance(1.5);
    if (!runUntilState(Constants::CHARACTER_STATE, 3)) return false;
    backKey();
    return runUntilState(Constants::GRID_STATE, 3) && isSolved(level, number);
}

bool PlayThroughFixture::solveLevel(int level, int first, int last, const Plan& plan) {
    for (int number = first; number <= last; ++number) {
        if (!solve(level, number, plan.wrongFirst.count(number) > 0)) {
            ADD_FAILURE() << "character " << number << " of level " << level << " was not solved";
            return false;
        }
    }
    return true;
}

void PlayThroughFixture::backKey() {
    driver_->key(engine::KeyCode::BACK);
    driver_->advanceFrames(1);
    driver_->advance(0.6);
}

}  // namespace testsupport
