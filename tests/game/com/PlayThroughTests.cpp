// The game played through by real taps from a new data folder, on the real bundle and the virtual
// clock: level 1 solved on the on-screen keyboard (wrong answers first on some, clues bought on some
// and earned by a video, the thunderbolt on two with the wall clock moved a day between them), the settings and both
// languages changed midway, the score overlay's totals against the save, the progress found again after a restart, and
// level 2 named in Russian on the Cyrillic keyboard; and a run read through the sound journal.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/sound/SoundJournal.hpp"
#include "engine/time/Time.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/punctuation/Calculator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/ui/keyboard/Keyboard.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/MenuView.hpp"
#include "src/com/views/sections/ScoreView.hpp"
#include "tests/game/support/PlayThroughFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::Lang;
using brellmoor::SignalsManager;

class PlayThrough : public testsupport::PlayThroughFixture {
protected:
    std::string menuTitle() const {
        auto* menu = brellmoor::MainView::getInstance().menuView;
        return menu && menu->title() ? menu->title()->getText() : std::string();
    }
    brellmoor::UserModel player() const { return brellmoor::TWDataBase::getInstance().getUser().value(); }
    void pressTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) pressNamed(name);
    }
    void closeSettings() {
        ASSERT_TRUE(driver_->tapNamed("settingsClose"));
        driver_->advance(0.6);
    }
    // The score overlay from the drop-down, its counts read, then closed by the back key.
    void expectScoreOverlayShowsTheSave() {
        pressNamed("menuHomeImage");
        driver_->advance(0.6);
        ASSERT_TRUE(driver_->tapNamed("score"));
        driver_->advance(0.6);
        auto* view = dynamic_cast<brellmoor::ScoreView*>(driver_->find("ScoreView"));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->visible());
        const auto saved = player();
        EXPECT_EQ(view->textsObject.at(Constants::GOLD_TEXT)->getText(),
                  std::to_string(static_cast<long long>(saved.golds)));
        EXPECT_EQ(view->textsObject.at(Constants::SILVER_TEXT)->getText(),
                  std::to_string(static_cast<long long>(saved.silvers)));
        EXPECT_EQ(view->textsObject.at(Constants::BRONZE_TEXT)->getText(),
                  std::to_string(static_cast<long long>(saved.bronzes)));
        EXPECT_EQ(view->textsObject.at(Constants::POINTS_TEXT)->getText(),
                  std::to_string(static_cast<long long>(saved.punctuation)));
        EXPECT_EQ(view->shownBadge(), brellmoor::Calculator::getBadge(saved.punctuation));
        screenshot("playthrough_score");
        backKey();
        EXPECT_FALSE(view->visible());
    }
};

TEST_F(PlayThrough, level_one_by_taps_with_the_thunderbolt_settings_and_languages_then_a_restart_and_russian_names) {
    launch();
    setWallClock(1'800'000'000);
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED));
    ASSERT_TRUE(toLevels());
    EXPECT_EQ(menuTitle(), "UNLOCKED 1 / 9");
    ASSERT_TRUE(enterLevel(1));
    ASSERT_TRUE(
        solveLevel(1, 1, 10, {.wrongFirst = {2, 7}, .thunderbolt = {10}, .clues = {{3, 1}, {5, 3}}, .clueVideo = {6}}));
    // 15 to start with, 1 and 3 spent, 15 earned by the video.
    EXPECT_EQ(player().clues, 26);
    auto& db = brellmoor::TWDataBase::getInstance();
    EXPECT_EQ(db.getPersonajeInfo(characterId(1, 3), 0).spent_clues, 1);
    EXPECT_EQ(db.getPersonajeInfo(characterId(1, 5), 0).spent_clues, 3);
    EXPECT_EQ(db.getPersonajeInfo(characterId(1, 6), 0).spent_clues, 0);
    EXPECT_EQ(db.getPersonajeInfo(characterId(1, 10), 0).tries, -1);
    EXPECT_EQ(db.getPersonajeInfo(characterId(1, 10), 0).points, 100);
    ASSERT_TRUE(solveLevel(1, 11, 12));
    // A day later the thunderbolt is charged again.
    setWallClock(engine::Time::wallSeconds() + Constants::SECONDS_IN_24_HOURS + 60);
    ASSERT_TRUE(solveLevel(1, 13, 13, {.thunderbolt = {13}}));

    // Midway: sound and music off, Spanish names, a Russian interface (en -> pt -> ru).
    openSettings();
    press(*settings().soundButton());
    press(*settings().musicButton());
    pressNamed("prevHeroLang");
    pressTimes("nextLang", 2);
    closeSettings();
    EXPECT_EQ(Lang::getInstance().getRurureLang(), "es");
    EXPECT_EQ(Lang::getInstance().getLang(), "ru");
    EXPECT_FALSE(player().soundOn);
    EXPECT_FALSE(player().musicOn);
    EXPECT_EQ(menuTitle(), "УРОВЕНЬ 1: 13/25");

    ASSERT_TRUE(solveLevel(1, 14, 19, {.wrongFirst = {19}}));
    EXPECT_TRUE(heardOf(SignalsManager::ON_LEVEL_UNLOCKED).empty());
    ASSERT_TRUE(solve(1, 20, false));
    ASSERT_EQ(heardOf(SignalsManager::ON_LEVEL_UNLOCKED).size(), 1u) << "level 2 opens at 20 solved";
    ASSERT_TRUE(solveLevel(1, 21, 25, {.wrongFirst = {23}}));

    const auto expectProgress = [&](const std::string& when) {
        SCOPED_TRACE(when);
        const auto saved = player();
        EXPECT_EQ(saved.golds, 21);
        EXPECT_EQ(saved.silvers, 4);
        EXPECT_EQ(saved.bronzes, 0);
        EXPECT_EQ(saved.level, 2);
        for (int number = 1; number <= 25; ++number) EXPECT_TRUE(isSolved(1, number)) << number;
        EXPECT_FALSE(isSolved(2, 1));
    };
    expectProgress("after the play");
    screenshot("playthrough_level_one_solved");
    expectScoreOverlayShowsTheSave();
    const auto points = player().punctuation;

    quit();
    ASSERT_TRUE(launchToHome());
    expectProgress("after a restart");
    EXPECT_EQ(player().punctuation, points);
    EXPECT_EQ(player().clues, 26);
    // The switches are stored; the languages are not: each start takes the device's again.
    EXPECT_EQ(Lang::getInstance().getRurureLang(), "en");
    EXPECT_EQ(Lang::getInstance().getLang(), "en");
    EXPECT_FALSE(player().soundOn);
    EXPECT_FALSE(player().musicOn);

    // Russian names (en -> pt -> ru) and level 2 on the Cyrillic keyboard.
    openSettings();
    // Switched off, each switch carries the id that turns it on again.
    EXPECT_EQ(settings().soundButton()->getID(), "soundOn");
    EXPECT_EQ(settings().musicButton()->getID(), "musicOn");
    pressTimes("nextHeroLang", 2);
    closeSettings();
    ASSERT_EQ(Lang::getInstance().getRurureLang(), "ru");
    ASSERT_TRUE(toLevels());
    EXPECT_EQ(menuTitle(), "UNLOCKED 2 / 9");
    ASSERT_TRUE(enterLevel(2));
    ASSERT_TRUE(solveLevel(2, 1, 3));
    EXPECT_EQ(view().keyboard->getCurrentLayout(), "KEYBOARD_RUSSIAN");
    screenshot("playthrough_level_two_russian");
    EXPECT_EQ(player().golds, 24);
}

// One character played by taps (a wrong answer, the clue panel and a clue, the right answer and
// its panels, the step back), read through the sound journal: every sound of the sound table
// starts at the moment of its cause, at the effect volume, and no other sound plays.
TEST_F(PlayThrough, the_sounds_of_a_character_start_at_the_moments_of_their_causes) {
    launch();
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED));
    ASSERT_TRUE(toLevels());
    ASSERT_TRUE(enterLevel(1));
    engine::SoundJournal::clear();
    const double from = driver_->now();
    ASSERT_TRUE(solve(1, 1, Plan{.wrongFirst = {1}, .clues = {{1, 1}}}));

    // The moments of the causes: the player's taps and presses as the bus carried them.
    auto causes = [&](const std::string& signal, const std::string& id = "") {
        std::vector<double> times;
        for (const auto& h : heardOf(signal))
            if (h.time >= from && (id.empty() || h.payloadId == id)) times.push_back(h.time);
        return times;
    };
    const auto submits = causes(SignalsManager::ON_BUTTON_CLICKED, "keyboard_submit");
    ASSERT_EQ(submits.size(), 2u) << "the wrong answer, then the right one";
    const auto releases = causes(SignalsManager::ON_GRID_CLICKED);
    ASSERT_EQ(releases.size(), 3u) << "the tile, then the character twice";
    const auto backs = causes(SignalsManager::ON_ANDROID_BACK_BUTTON);
    ASSERT_EQ(backs.size(), 1u);
    // The win panels' sounds follow the win: the first panel's intro 1 s on, its count 1.5 s on.
    std::vector<double> intros = causes(SignalsManager::ON_CLUE_PANEL_OPEN);
    ASSERT_EQ(intros.size(), 1u);
    intros.push_back(submits[1] + 1.0);
    const std::map<std::string, std::vector<double>> table = {
        {Constants::SOUND_ZOOM_IN, {releases[0]}},
        {Constants::SOUND_OPEN_KEYBOARD, {releases[1], releases[2]}},
        {Constants::SOUND_LETTER, causes(SignalsManager::ON_KEYBOARD_PRESSED)},
        {Constants::SOUND_LOOSE, {submits[0]}},
        {Constants::SOUND_INTRO_PANEL, intros},
        {Constants::SOUND_SEE_CLUE, causes(SignalsManager::ON_BUTTON_CLICKED, "getClue1")},
        {Constants::SOUND_CANCEL, causes(SignalsManager::ON_BUTTON_CLICKED, "closeClues")},
        {Constants::SOUND_WIN, {submits[1]}},
        {Constants::SOUND_POINTS_ANIMATION, {submits[1] + 1.5}},
        // Out of the typing by the wrong answer, then back to the grid.
        {Constants::SOUND_ZOOM_OUT, {submits[0], backs[0]}},
    };
    std::map<std::string, std::vector<double>> started;
    for (const auto& e : engine::SoundJournal::entries()) {
        if (e.what != "start" || e.name == "Brellmoor_Voruzu_MainTheme_Kestrow_Loop") continue;
        started[e.name].push_back(e.time);
        EXPECT_DOUBLE_EQ(e.volume, 0.2) << e.name;
    }
    // A sound starts within three frames of its cause (its request waits for the next frame).
    constexpr double late = 3.0 / 60;
    for (const auto& [sound, moments] : table) {
        SCOPED_TRACE(sound);
        ASSERT_FALSE(moments.empty());
        const auto& heard = started[sound];
        ASSERT_EQ(heard.size(), moments.size());
        for (std::size_t i = 0; i < moments.size(); ++i) {
            EXPECT_GE(heard[i], moments[i]) << i;
            EXPECT_LE(heard[i], moments[i] + late) << i;
        }
    }
    for (const auto& [sound, times] : started) EXPECT_TRUE(table.count(sound)) << sound << " is not in the table";
}

}  // namespace
