// The README's pictures, taken from the whole game on its real bundle by a player's taps: HOME,
// LEVELS, the grid, the typing mode, a win panel and the score overlay. `make screenshots` points
// BRELLMOOR_DOCS_DIR at docs/; otherwise they go to the build's screenshot folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/events/KeyCode.hpp"
#include "src/com/components/configuration/Config.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"
#include "tests/support/ReadPng.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

class DocsScreenshots : public testsupport::PlayScreenFixture {
protected:
    std::string section() const { return brellmoor::Navigator::getInstance().getCurrentSection(); }

    void shot(const std::string& name) {
        const char* docs = std::getenv("BRELLMOOR_DOCS_DIR");
        std::filesystem::path dir = docs && *docs
                                        ? std::filesystem::path(docs)
                                        : std::filesystem::path(BRELLMOOR_BINARY_DIR) / "screenshots" / "docs";
        std::filesystem::create_directories(dir);
        const auto file = dir / (name + ".png");
        driver_->snapshot(file.string());
        auto png = testsupport::readPng(file.string());
        EXPECT_EQ(png.width(), 720) << name;
        EXPECT_EQ(png.height(), 1280) << name;
    }

    // The letters of the open character's name, from `from` to before `to` (special characters skipped).
    void typeLetters(const std::string& label, std::size_t from, std::size_t to) {
        const auto slots = brellmoor::WordCalculator::slotCharacters(label);
        for (std::size_t i = from; i < to && i < slots.size(); ++i) {
            if (brellmoor::Config::isSpecialLetter(slots[i])) continue;
            ASSERT_TRUE(tapKey(slots[i])) << slots[i];
        }
    }
};

TEST_F(DocsScreenshots, home_levels_grid_typing_win_and_score_by_a_players_taps) {
    ASSERT_TRUE(launchToHome());
    driver_->advance(1.0);
    shot("home");

    ASSERT_TRUE(driver_->tapNamed("PlayHomeButton"));
    driver_->advance(1.0);
    ASSERT_EQ(section(), Constants::LEVELS);
    shot("levels");

    ASSERT_TRUE(driver_->tapNamed("LEVEL1"));
    const double until = driver_->now() + 10;
    while (section() != Constants::GRID && driver_->now() < until) driver_->advanceFrames(1);
    ASSERT_EQ(section(), Constants::GRID);
    driver_->advance(2.5);
    // When the tutorial opens on the first visit, it is closed: the pictures show the game.
    if (!heardOf(SignalsManager::ON_TUTORIAL_LIGHTBOX_SHOW).empty()) {
        ASSERT_TRUE(driver_->tapNamed("close_tutorial"));
        driver_->advance(1.0);
    }

    // The first character: zoomed in, half its name typed.
    openTypingOn(0, 0);
    ASSERT_FALSE(HasFatalFailure());
    auto& xml = brellmoor::XMLDataModel::getInstance();
    const std::string label = xml.getLabel(xml.getCharacterLabelFromNum(1, 1).value_or(""));
    const std::size_t letters = brellmoor::WordCalculator::slotCharacters(label).size();
    typeLetters(label, 0, letters / 2);
    driver_->advance(0.5);
    shot("typing");

    // The rest of the name and the check: the win panel.
    typeLetters(label, letters / 2, letters);
    ASSERT_TRUE(tapObject(*view().keyboard->checkButton));
    // Late in the panel's stay, once its points have counted up.
    driver_->advance(3.2);
    shot("win");

    // Back on the grid, the solved character on its gold cell.
    ASSERT_TRUE(runUntil(SignalsManager::ON_WIN_INFORMATION_FINISHED, 6));
    driver_->advance(1.5);
    driver_->key(engine::KeyCode::BACK);
    ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
    driver_->advance(1.0);
    shot("grid");

    // HOME again, and the score overlay from its menu button.
    ASSERT_TRUE(driver_->tapNamed("back_button"));
    driver_->advance(1.0);
    ASSERT_EQ(section(), Constants::LEVELS);
    ASSERT_TRUE(driver_->tapNamed("back_button"));
    driver_->advance(1.0);
    ASSERT_EQ(section(), Constants::HOME);
    ASSERT_TRUE(driver_->tapNamed("home_menu_score"));
    driver_->advance(1.5);
    shot("score");
}

}  // namespace
