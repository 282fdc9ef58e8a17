// A name judged on the play screen end to end on the game's own bundle: real key taps and the
// check button, what the save then holds, the win panels in their order and times, the way back
// to the character with its trophy and arrows, a wrong answer first with its flash and plate, the check button dimmed
// until every slot is filled, and taps that must never judge or book an answer twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/BitmapCapture.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/WinInformationMediator.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

class GridAnswerTest : public testsupport::PlayScreenFixture {
protected:
    // The first character of level 1 in the typing mode.
    void openFirstCharacter() {
        ASSERT_TRUE(launchToHome());
        openLevel("LEVEL1");
        openTypingOn(0, 0);
        auto& xml = brellmoor::XMLDataModel::getInstance();
        id_ = xml.getCharacterLabelFromNum(1, 1).value_or("");
        label_ = xml.getLabel(id_);
    }
    void type(bool right) { typeName(label_, right); }
    // The stage's pixel at `at` as drawn now, and as drawn without `object`.
    std::uint32_t pixelAt(engine::Point at) const {
        const auto& stage = driver_->stage();
        const auto shot = engine::BitmapCapture::capture(stage, static_cast<int>(stage.stageWidth()),
                                                         static_cast<int>(stage.stageHeight()), 0xFF000000u);
        return shot.getPixel(static_cast<int>(at.x), static_cast<int>(at.y)) & 0xFFFFFF;
    }
    std::uint32_t pixelWithout(engine::DisplayObject& object, engine::Point at) const {
        const bool visible = object.visible();
        object.setVisible(false);
        const std::uint32_t pixel = pixelAt(at);
        object.setVisible(visible);
        return pixel;
    }
    // The check button as the player sees it: armed (fully opaque, judging) or dimmed.
    void expectCheckArmed(bool armed, const std::string& when) {
        const auto& check = *view().keyboard->checkButton;
        EXPECT_EQ(check.getID(), armed ? "keyboard_submit" : "keyboard_invalid_submit") << when;
        EXPECT_DOUBLE_EQ(check.alpha(), armed ? 1.0 : 0.5) << when;
    }
    // Types the name key by key: the check button stays dimmed until the last free slot is filled.
    void typeWatchingCheck(bool right) {
        const auto keys = keysFor(label_, right);
        ASSERT_GE(keys.size(), 2u);
        expectCheckArmed(false, "before the first key");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            ASSERT_TRUE(tapKey(keys[i])) << keys[i];
            if (i + 2 == keys.size()) expectCheckArmed(false, "one slot still empty");
        }
        expectCheckArmed(true, "every slot filled");
    }
    void check(int times = 1) { pressCheck(times); }
    brellmoor::CharacterModel row() const { return brellmoor::TWDataBase::getInstance().getPersonajeInfo(id_, 0); }

    std::string id_, label_;
};

TEST_F(GridAnswerTest, a_name_typed_and_checked_is_solved_stored_and_shown_on_the_win_panels) {
    openFirstCharacter();
    type(true);
    const double judged = driver_->now();
    check();
    auto stored = row();
    EXPECT_EQ(stored.state, Constants::COMPLETED);
    EXPECT_EQ(stored.tries, 1);
    EXPECT_EQ(stored.points, 100);
    EXPECT_GT(stored.time, 0) << "the time of the typing mode";
    auto player = brellmoor::TWDataBase::getInstance().getUser();
    EXPECT_EQ(player->punctuation, 100);
    EXPECT_EQ(player->golds, 1);
    EXPECT_EQ(view().x(), -driver_->stage().stageWidth()) << "the play screen stepped aside";
    EXPECT_EQ(heard(SignalsManager::ON_RESOLVE_VIEW).back(), Constants::MENU_STATE_NONE);
    driver_->advance(2.0);
    screenshot("answer_win_points");
    back();
    EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE) << "a back step behind the panels is ignored";
    ASSERT_TRUE(runUntil(SignalsManager::ON_WIN_INFORMATION_FINISHED, 5));
    EXPECT_NEAR(timeOf(SignalsManager::ON_WIN_INFORMATION_FINISHED) - judged, 3.5, 0.1);
    EXPECT_EQ(count(SignalsManager::ON_WIN_CHARACTER), 1);
    EXPECT_EQ(journalCount("levelComplete"), 1);
    driver_->advance(1.5);
    EXPECT_EQ(view().x(), 0) << "the play screen is back on the character";
    EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);
    EXPECT_EQ(heard(SignalsManager::ON_RESOLVE_VIEW).back(), Constants::MENU_STATE_ALL);
    screenshot("answer_back_on_the_character");
}

TEST_F(GridAnswerTest, a_wrong_answer_first_costs_an_attempt_and_the_right_one_earns_silver) {
    openFirstCharacter();
    typeWatchingCheck(false);
    check();
    EXPECT_EQ(row().tries, 1);
    EXPECT_EQ(row().state, Constants::ACTIVE);
    EXPECT_EQ(journalCount("levelFailed"), 1);
    EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);

    // The red flash over the whole screen at once, and the "wrong" plate over the play screen.
    engine::DisplayObject* flash = driver_->find("looseFlash");
    engine::DisplayObject* plate = driver_->find("errorButton");
    ASSERT_TRUE(flash && flash->stage() && plate && plate->stage());
    EXPECT_TRUE(flash->visible());
    EXPECT_GT(flash->alpha(), 0.45);
    const engine::Point corner{2, driver_->stage().stageHeight() / 2.0};
    const std::uint32_t under = pixelWithout(*flash, corner);
    const std::uint32_t shown = pixelAt(corner);
    for (int shift : {16, 8, 0}) {
        const double over = (0xFF3300u >> shift) & 0xFF, below = (under >> shift) & 0xFF;
        EXPECT_NEAR((shown >> shift) & 0xFF, over * flash->alpha() + below * (1 - flash->alpha()), 2) << shift;
    }
    driver_->advance(0.5);
    EXPECT_TRUE(plate->visible());
    EXPECT_DOUBLE_EQ(plate->alpha(), 1.0);
    const engine::DisplayObject* plateImage = driver_->find("mainButton_error");
    ASSERT_NE(plateImage, nullptr);
    const engine::Rect plateBounds = plateImage->getBounds(nullptr);
    EXPECT_TRUE(plateBounds.x >= 0 && plateBounds.y >= 0 && plateBounds.x + plateBounds.width <= 720 &&
                plateBounds.y + plateBounds.height <= 1280)
        << "the plate lies on the screen";
    const engine::Point plateCentre{plateBounds.x + plateBounds.width / 2, plateBounds.y + plateBounds.height / 2};
    EXPECT_NE(pixelAt(plateCentre), pixelWithout(*plate, plateCentre)) << "the plate is drawn, not covered";
    screenshot("answer_wrong");
    driver_->advance(0.55);
    EXPECT_FALSE(flash->visible()) << "the flash is gone after 1 s";
    driver_->advance(5);
    EXPECT_TRUE(plate->visible()) << "the plate waits for the player";
    tapCharacter();
    driver_->advance(0.3);
    EXPECT_FALSE(plate->visible()) << "a tap on the character takes it away";
    ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
    driver_->advance(0.6);
    expectCheckArmed(false, "typing again after the wrong answer");
    check();
    EXPECT_EQ(row().tries, 1) << "the dimmed button judges nothing";
    EXPECT_EQ(mediator().getState(), Constants::ZOOMED_IN_CHARACTER);
    typeWatchingCheck(true);
    check();
    EXPECT_EQ(row().tries, 2);
    EXPECT_EQ(row().points, 75);
    EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->silvers, 1);
}

// After the panels of a win: the tile's background by the attempt, the arrows set again by the
// character's place 1 s after a trophy's panels (at once after a win without a trophy), and the
// skip button stopping the panel that plays.
TEST_F(GridAnswerTest, after_the_win_panels_the_tile_shows_its_trophy_and_the_arrows_come_back) {
    struct Case {
        const char* what;
        int wrongFirst;
        bool skip;  // the skip button, before the points are counted
        std::string background;
        double arrowsAfter;  // seconds after the panels' end
    };
    const std::vector<Case> cases = {
        {"a gold on the first attempt", 0, false, "bg_gold", 1.0},
        {"a silver, its panel skipped", 1, true, "bg_silver", 1.0},
        {"a bronze on the third attempt", 2, false, "bg_bronze", 1.0},
        {"no trophy on the fourth attempt", 3, false, "bg_default", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quit();
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
        openFirstCharacter();
        for (int i = 0; i < c.wrongFirst; ++i) {
            type(false);
            check();
            driver_->advance(0.6);
            tapCharacter();
            ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
            driver_->advance(0.6);
        }
        type(true);
        const double judged = driver_->now();
        check();
        driver_->advance(1.0);
        EXPECT_EQ(cellBackground(0, 0), c.background) << "marked while the panels show";
        double skipped = -1;
        if (c.skip) {
            driver_->advance(0.2);
            skipped = driver_->now();
            ASSERT_TRUE(driver_->tapNamed("skipWin"));
        }
        ASSERT_TRUE(runUntil(SignalsManager::ON_WIN_INFORMATION_FINISHED, 6));
        const double ended = timeOf(SignalsManager::ON_WIN_INFORMATION_FINISHED);
        if (c.skip) {
            EXPECT_NEAR(ended - skipped, 0.6, 0.05);
            EXPECT_EQ(count(SignalsManager::ON_WIN_PANEL_END_ANIMATION), 0) << "the skipped panel stops";
            const auto sounds = heard(SignalsManager::ON_SOUND_TRIGGEDED);
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Constants::SOUND_POINTS_ANIMATION), 0)
                << "its count never starts";
        } else {
            EXPECT_NEAR(ended - judged, 3.5, 0.1);
        }
        // The top bar and the arrows return together.
        auto allShownAfter = [&] {
            for (const auto& h : heardOf(SignalsManager::ON_RESOLVE_VIEW))
                if (h.payloadId == Constants::MENU_STATE_ALL && h.time >= ended) return h.time - ended;
            return -1.0;
        };
        driver_->advance(c.arrowsAfter + 0.6);
        EXPECT_NEAR(allShownAfter(), c.arrowsAfter, 0.05);
        const bool trophy = c.arrowsAfter > 0;
        // Character 1: only the next arrow leads anywhere; without a trophy both stay shown.
        EXPECT_EQ(view().prevButton->visible() && view().prevButton->alpha() == 1.0, !trophy);
        EXPECT_TRUE(view().nextButton->visible() && view().nextButton->alpha() == 1.0);
        EXPECT_EQ(cellBackground(0, 0), c.background) << "after the panels";
        EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);
        if (c.skip) {
            EXPECT_EQ(count(SignalsManager::ON_WIN_PANEL_END_ANIMATION), 0) << "not even later";
        }
    }
    screenshot("answer_after_the_panels_no_trophy");
}

TEST_F(GridAnswerTest, a_second_or_third_press_never_judges_or_books_again) {
    struct Case {
        const char* what;
        bool right;
        int presses;       // within one frame
        bool duringSlide;  // one more press while the keyboard leaves
    };
    const std::vector<Case> cases = {
        {"right, two presses in a frame", true, 2, false},      {"right, three presses in a frame", true, 3, false},
        {"right, a press during the slide-out", true, 1, true}, {"wrong, two presses in a frame", false, 2, false},
        {"wrong, three presses in a frame", false, 3, false},   {"wrong, a press during the slide-out", false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quit();
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
        logLines_.clear();
        openFirstCharacter();
        type(c.right);
        check(c.presses);
        if (c.duringSlide) {
            driver_->advance(0.2);
            check();
        }
        driver_->advance(6);
        EXPECT_EQ(row().tries, 1);
        EXPECT_EQ(journalCount("levelFailed"), c.right ? 0 : 1);
        EXPECT_EQ(count(SignalsManager::ON_WIN_CHARACTER), c.right ? 1 : 0);
        // One win sends it twice, the play screen at once and the win command 0.5 s later.
        EXPECT_EQ(count(SignalsManager::ON_WIN_INFORMATION_SHOW_FINISHED), c.right ? 2 : 0) << "one win's count";
        EXPECT_FALSE(logHas("is solved already")) << "no second win reached the booking";
        EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->punctuation, c.right ? 100 : 0);
        EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->golds, c.right ? 1 : 0);
    }
}

TEST_F(GridAnswerTest, a_thunderbolt_writes_the_name_behind_the_shield_and_wins_with_a_gold) {
    openFirstCharacter();
    const int slots = static_cast<int>(brellmoor::WordCalculator::slotCharacters(label_).size());
    const double start = driver_->now();
    for (int i = 0; i < 2; ++i) {
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_REDEEM,
                                                     brellmoor::Payload{{"id", "redeem"}, {"character_label", label_}});
    }
    ASSERT_TRUE(runUntil(SignalsManager::ON_HIDE_BLOCK_SCREEN, slots));
    EXPECT_NEAR(timeOf(SignalsManager::ON_HIDE_BLOCK_SCREEN) - start, 0.5 * slots + 1, 0.05);
    EXPECT_EQ(count(SignalsManager::ON_SHOW_BLOCK_SCREEN), 1) << "a second redeem does nothing";
    driver_->advance(0.6);
    EXPECT_EQ(count(SignalsManager::ON_REDEEM_FINISHED), 1);
    EXPECT_EQ(row().tries, -1);
    EXPECT_EQ(row().points, 100);
    EXPECT_EQ(brellmoor::TWDataBase::getInstance().getUser()->golds, 1);
}

}  // namespace
