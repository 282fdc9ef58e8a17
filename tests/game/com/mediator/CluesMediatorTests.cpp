// The clue panel in the whole game on its own bundle: clues bought in order and counted in the
// save, shown again for free, the out-of-clues plate, free clues by video, the back key, taps that
// must never spend a clue twice, and snapshots of the panel's looks.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/events/KeyCode.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/CluesMediator.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/LightboxView.hpp"
#include "src/com/views/sections/CluesView.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::CluesMediator;
using brellmoor::CluesView;
using brellmoor::Constants;
using brellmoor::SignalsManager;

// Drives the whole game to the typing mode and compares what the clue panel shows with what the
// save holds. A test calls toTyping first, since it launches the game and sets id_, which the save
// readers need; openPanel comes next, and the tap helpers act on the panel it opens.
class CluesPanelTest : public testsupport::PlayScreenFixture {
protected:
    // services.json with these answers, then the typing mode on the first character of level 1.
    void toTyping(const nlohmann::json& answers = nlohmann::json::object()) {
        // The answers are written before the launch below. The temporary stream closes at the end
        // of the statement, so the file is complete by then.
        std::ofstream(folder_ / "services.json") << answers.dump();
        // A failed ASSERT inside a helper returns from that helper alone, so the wrapper is what
        // stops this one as well.
        ASSERT_NO_FATAL_FAILURE(toFirstCharacter());
        // A missing label becomes an empty string and fails on the next line, before it can be
        // used as a key into the save.
        id_ = brellmoor::XMLDataModel::getInstance().getCharacterLabelFromNum(1, 1).value_or("");
        ASSERT_FALSE(id_.empty());
    }
    // From launch to the typing mode on the first character of level 1.
    void toFirstCharacter() {
        // Kept apart from toTyping so that a test can restart the game without touching
        // services.json or id_.
        ASSERT_TRUE(launchToHome());
        openLevel("LEVEL1");
        openTypingOn(0, 0);
    }
    // The view is looked up on each call, so the helpers still work after a quit and a new launch.
    // The pointer is dereferenced unchecked, so call this only once the game is up.
    CluesView& panel() const { return *CluesMediator::getInstance().view(); }
    // The play screen's clue button, then the fade-in run out.
    void openPanel() {
        ASSERT_TRUE(tapObject(*view().cluesButton));
        // The wait covers the fade-in; a test that needs a tap during the fade taps the clue
        // button itself instead of calling this.
        driver_->advance(0.6);
        ASSERT_TRUE(panel().isShowing());
    }
    // Passing here does not prove that the button took the tap: the tests also call it for
    // inactive buttons and with the lightbox on top. Check the stock afterwards.
    void tapClue(int n) { ASSERT_TRUE(tapObject(panel().clueButton(n)->imageButton())); }
    void tapNamedObject(const std::string& name) {
        ASSERT_TRUE(driver_->tapNamed(name)) << name;
        driver_->advanceFrames(1);
    }
    // The centre of clue button n on the stage.
    engine::Point clueCentre(int n) const {
        // Bounds are asked for in stage coordinates, which the driver's tap and press take. With x
        // 100 and width 40 the centre is at 120.
        const auto bounds = panel().clueButton(n)->imageButton().getBounds(&driver_->stage());
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // Read from the save on each call, so it shows what was really stored, independent of the
    // panel's label and of the User object.
    double storedClues() const { return brellmoor::TWDataBase::getInstance().getUser()->clues; }
    double spentClues() const { return brellmoor::TWDataBase::getInstance().getPersonajeInfo(id_, 0).spent_clues; }
    // User keeps the stock both in its own field and in its model. Both are set before the model
    // is saved, or the later comparison of User with the save would start out of step.
    void setStock(double clues) {
        auto& user = brellmoor::User::getInstance();
        user.clues = clues;
        user.getUserModel().clues = clues;
        user.updateUser(user.getUserModel());
    }
    // What the three rows show: "A" active button, "I" inactive, "T" the clue's text.
    std::string rows() const {
        // Buttons are numbered from 1 and texts from 0. A row with neither a visible button nor a
        // visible, non-empty text gives "?", which matches no expected string. With clue 1 bought
        // the result is "TAI".
        std::string out;
        for (int n = 1; n <= 3; ++n) {
            const auto* button = panel().clueButton(n);
            if (button->visible()) out += button->isActive() ? "A" : "I";
            else if (panel().clueText(n - 1).visible() && !panel().clueText(n - 1).getText().empty()) out += "T";
            else out += "?";
        }
        return out;
    }
    // One digit per separator, so "10" means that only the first line is drawn.
    std::string lines() const {
        std::string out;
        for (int i = 0; i < 2; ++i) out += panel().separator(i)->visible() ? "1" : "0";
        return out;
    }
    bool lightboxUp() const { return brellmoor::MainView::getInstance().lightboxView->fadingLayer()->visible(); }
    brellmoor::CharacterModel row() const { return brellmoor::TWDataBase::getInstance().getPersonajeInfo(id_, 0); }

    std::string id_;
};

TEST_F(CluesPanelTest, clues_are_bought_in_order_with_the_stock_counted_down_in_the_save) {
    toTyping();
    ASSERT_EQ(storedClues(), 15);
    openPanel();
    EXPECT_EQ(heard(SignalsManager::ON_CLUE_PANEL_OPEN), (std::vector<std::string>{"accesCluePanel"}));
    EXPECT_EQ(rows(), "AII");
    EXPECT_EQ(lines(), "00");
    EXPECT_EQ(panel().countLabel().getText(), "15");
    EXPECT_EQ(panel().numberLabel().getText(), "#1");
    // The attract clip hangs inside the button of the next clue to buy, so its parent tells which
    // row is being advertised.
    EXPECT_EQ(panel().attractClip()->parent(), panel().clueButton(1)->clueAnimation);
    screenshot("clues_panel_0_bought");

    struct Step {
        const char* rows;
        const char* lines;
    };
    // Buying a clue turns its row into text and activates the row below. The separators lag one
    // step: the first comes with the second clue, the second with the third.
    const Step after[] = {{"TAI", "00"}, {"TTA", "10"}, {"TTT", "11"}};
    // The stock must agree in the save, the User object and the label, while the character's own
    // counter goes up. After clue 2 that is 13 in all three and 2 spent.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("clue " + std::to_string(n));
        tapClue(n);
        driver_->advance(0.6);
        EXPECT_EQ(storedClues(), 15 - n);
        EXPECT_EQ(spentClues(), n);
        EXPECT_EQ(brellmoor::User::getInstance().clues, 15 - n);
        EXPECT_EQ(panel().countLabel().getText(), std::to_string(15 - n));
        EXPECT_EQ(rows(), after[n - 1].rows);
        EXPECT_EQ(lines(), after[n - 1].lines);
        // After the third clue no button is left to carry the clip.
        if (n < 3) {
            EXPECT_EQ(panel().attractClip()->parent(), panel().clueButton(n + 1)->clueAnimation);
        }
        if (n == 1) screenshot("clues_panel_1_bought");
    }
    const auto character = row();
    // The rows do not follow the field numbers: the first shows clue1, the second is built from
    // the clue3 fields and the third shows clue2.
    EXPECT_EQ(panel().clueText(0).getText(), character.clue1);
    EXPECT_EQ(panel().clueText(2).getText(), character.clue2);
    // A character without a clue3_text gets a pattern made from the words of its label and the
    // word number in clue3_word.
    const std::string second = character.clue3_text.empty()
                                   ? CluesView::cluePattern(brellmoor::WordCalculator::splitWords(character.label),
                                                            static_cast<int>(character.clue3_word))
                                   : character.clue3_text;
    EXPECT_EQ(panel().clueText(1).getText(), second);
    screenshot("clues_panel_3_bought");
    EXPECT_EQ(heardOf(SignalsManager::ON_USER_CONSUME).size(), 3u);
    EXPECT_EQ(heardOf(SignalsManager::ON_CLUE_USED).size(), 3u);
    // Each clue bought must leave one journal line that takes 1 from the wallet, so three
    // purchases give three lines.
    int wallets = 0;
    for (const auto& line : journal())
        if (line.find("walletUpdate") != std::string::npos && line.find("\"itemValue\":-1") != std::string::npos)
            ++wallets;
    EXPECT_EQ(wallets, 3);
}

TEST_F(CluesPanelTest, a_bought_clue_shows_again_at_no_cost_and_the_next_one_stays_next) {
    toTyping();
    openPanel();
    tapClue(1);
    driver_->advance(0.6);
    const std::string first = panel().clueText(0).getText();
    ASSERT_FALSE(first.empty());
    tapNamedObject("closeClues");
    EXPECT_FALSE(panel().isShowing());
    EXPECT_EQ(heardOf(SignalsManager::ON_CLUE_PANEL_CLOSE).size(), 1u);
    openPanel();
    EXPECT_EQ(rows(), "TAI");
    EXPECT_EQ(panel().clueText(0).getText(), first);
    EXPECT_EQ(storedClues(), 14);
    EXPECT_EQ(spentClues(), 1);
    // A restart reads the same from the save.
    quit();
    // Only the launch is repeated: services.json and id_ stay as they were, and the save still
    // holds the purchase.
    ASSERT_NO_FATAL_FAILURE(toFirstCharacter());
    openPanel();
    EXPECT_EQ(rows(), "TAI");
    EXPECT_EQ(panel().countLabel().getText(), "14");
}

TEST_F(CluesPanelTest, with_no_clue_left_the_out_of_clues_plate_shows_and_nothing_is_spent) {
    toTyping();
    // Set before the panel opens, so the opening has to show 0 rather than the starting 15.
    setStock(0);
    openPanel();
    EXPECT_EQ(panel().countLabel().getText(), "0");
    tapClue(1);
    driver_->advance(0.6);
    EXPECT_TRUE(panel().isOutOfCluesShowing());
    EXPECT_EQ(panel().outOfCluesPanel()->alpha(), 1.0);
    EXPECT_EQ(rows(), "AII") << "the button stays active";
    EXPECT_EQ(storedClues(), 0);
    EXPECT_EQ(spentClues(), 0);
    screenshot("clues_panel_out_of_clues");
    // The plate closes from itself and from its OK button.
    tapNamedObject("closeOutOfCluesPanel");
    driver_->advance(0.6);
    EXPECT_FALSE(panel().isOutOfCluesShowing());
    // Tapping again shows that closing the plate leaves the button able to raise it a second time.
    tapClue(1);
    driver_->advance(0.6);
    ASSERT_TRUE(panel().isOutOfCluesShowing());
    tapNamedObject("noCluesOk");
    driver_->advance(0.6);
    EXPECT_FALSE(panel().isOutOfCluesShowing());
    // The plate has been closed twice by now but the list holds one entry, so only one of the two
    // ways sends this signal.
    EXPECT_EQ(heard(SignalsManager::ON_CLOSE_NO_CLUES), (std::vector<std::string>{"NO_CLUES"}));
    // Closed by the back key while the plate shows, the panel opens again with it on top.
    tapClue(1);
    driver_->advance(0.6);
    driver_->key(engine::KeyCode::BACK);
    driver_->advanceFrames(1);
    EXPECT_FALSE(panel().isShowing());
    // The back key closed the panel and not the plate, so the plate's state outlives a closing.
    // Tests that reuse the panel must dismiss the plate first.
    openPanel();
    EXPECT_TRUE(panel().isOutOfCluesShowing());
    EXPECT_EQ(storedClues(), 0);
    EXPECT_EQ(spentClues(), 0);
}

TEST_F(CluesPanelTest, a_clue_video_adds_fifteen_and_the_panel_counts_them_up) {
    toTyping({{"videoSeconds", 1.0}});
    openPanel();
    // The button is enabled only after the signal that a video is ready, and the extra frame lets
    // that change take effect before the tap.
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, 2));
    driver_->advanceFrames(1);
    EXPECT_TRUE(Constants::isVideoRewardCached);
    ASSERT_TRUE(panel().videoButton()->buttonMode()) << "enabled once a video is known to be ready";
    EXPECT_EQ(panel().videoButton()->getState(), 0);
    ASSERT_TRUE(tapObject(*panel().videoButton()));
    EXPECT_TRUE(lightboxUp());
    EXPECT_EQ(brellmoor::MainView::getInstance().lightboxView->label()->getText(),
              brellmoor::Assets::getInstance().getText("gameplay_loading"));
    ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, 4));
    // The reward is in the label and the save as soon as the finished signal arrives, 15 + 15 =
    // 30. The growing copy checked below is only decoration that follows.
    EXPECT_EQ(panel().countLabel().getText(), "30") << "at once";
    EXPECT_EQ(storedClues(), 30);
    EXPECT_FALSE(Constants::isVideoRewardCached);
    EXPECT_FALSE(panel().videoButton()->buttonMode());
    EXPECT_EQ(panel().countCopies(), 0);
    driver_->advance(1.05);
    EXPECT_EQ(panel().countCopies(), 1) << "1 s later the tinted copy grows";
    driver_->advance(1.1);
    // About 2.15 s after the reward the copy is gone again; a leftover one would keep the count at
    // 1.
    EXPECT_EQ(panel().countCopies(), 0);
    EXPECT_FALSE(lightboxUp());
    // The input is free again: the next clue is bought from the new stock.
    tapClue(1);
    // No time is advanced after the tap, so the purchase has to reach the save within the tap
    // itself: 30 - 1 = 29.
    EXPECT_EQ(storedClues(), 29);
}

TEST_F(CluesPanelTest, a_video_button_enabled_from_a_stale_answer_never_leaves_the_input_blocked) {
    struct Case {
        const char* name;
        nlohmann::json answers;
    };
    const std::vector<Case> cases = {
        {"the video fails", {{"videoResult", "failed"}}},
        {"the video is dismissed", {{"videoResult", "dismissed"}, {"videoSeconds", 1.0}}},
        {"the video gives no reward", {{"videoResult", "noReward"}, {"videoSeconds", 1.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toTyping(c.answers);
        openPanel();
        // The ready signal comes first in all three cases and enables the button, although the
        // video then fails or ends without a reward.
        ASSERT_TRUE(runUntil(SignalsManager::ON_KORVO_REWARD_VIDEO_SUCCESS, 2));
        driver_->advanceFrames(1);
        ASSERT_TRUE(panel().videoButton()->buttonMode());
        ASSERT_TRUE(tapObject(*panel().videoButton()));
        ASSERT_TRUE(lightboxUp());
        tapClue(1);
        EXPECT_EQ(storedClues(), 15) << "the lightbox takes the tap";
        // Three seconds outlast the one-second videos, so the lightbox must have gone by then
        // whatever the outcome.
        driver_->advance(3);
        EXPECT_FALSE(lightboxUp());
        EXPECT_EQ(storedClues(), 15);
        tapClue(1);
        EXPECT_EQ(storedClues(), 14) << "the panel takes taps again";
        tapNamedObject("closeClues");
        EXPECT_FALSE(panel().isShowing());
        quit();
        // With the save deleted after quitting, the next case starts again from 15 clues and no
        // purchase. Without this its first stock check would find 14.
        std::filesystem::remove(folder_ / "bz1.db");
        heard_.clear();
    }
}

TEST_F(CluesPanelTest, the_back_key_closes_the_panel_as_its_close_button_does) {
    toTyping();
    openPanel();
    // Emptied after the opening, so the exact lists below hold only what the back key caused.
    heard_.clear();
    driver_->key(engine::KeyCode::BACK);
    driver_->advanceFrames(1);
    EXPECT_FALSE(panel().isShowing());
    EXPECT_EQ(heard(SignalsManager::ON_BUTTON_CLICKED), (std::vector<std::string>{"closeClues"}));
    EXPECT_EQ(heardOf(SignalsManager::ON_CLUE_PANEL_CLOSE).size(), 1u);
    EXPECT_EQ(heard(SignalsManager::ON_SOUND_TRIGGEDED), (std::vector<std::string>{"cancel_input_sound"}));
    // One key press must do one thing: the panel takes it, and the play screen keeps its state
    // until the next press.
    EXPECT_EQ(mediator().getState(), Constants::ZOOMED_IN_CHARACTER) << "the play screen did not step back";
    // The next back key steps the play screen back.
    driver_->key(engine::KeyCode::BACK);
    driver_->advanceFrames(1);
    EXPECT_TRUE(runUntilState(Constants::CHARACTER_STATE));
}

TEST_F(CluesPanelTest, a_redeem_hides_the_panel_and_tells_the_back_key_it_is_closed) {
    toTyping();
    openPanel();
    // The signal is sent by hand, so the panel closes here without its close button or the back
    // key.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_REDEEM,
                                                 brellmoor::Payload{{"id", "redeem"}, {"character_label", "x"}});
    EXPECT_FALSE(panel().isShowing());
    EXPECT_EQ(heardOf(SignalsManager::ON_CLUE_PANEL_CLOSE).size(), 1u);
    // Cleared so that a closeClues click found below could only come from the key press that
    // follows.
    heard_.clear();
    driver_->key(engine::KeyCode::BACK);
    driver_->advanceFrames(1);
    EXPECT_TRUE(heard(SignalsManager::ON_BUTTON_CLICKED).empty()) << "no closeClues for a closed panel";
}

TEST_F(CluesPanelTest, the_clue_button_sliding_out_after_a_win_opens_nothing) {
    toTyping();
    typeName(brellmoor::XMLDataModel::getInstance().getLabel(id_), true);
    pressCheck();
    ASSERT_EQ(row().state, "completed");
    // Guards the test itself: with the button already gone, the tap would prove nothing about the
    // panel.
    ASSERT_TRUE(view().cluesButton->visible()) << "still sliding out";
    ASSERT_TRUE(tapObject(*view().cluesButton));
    driver_->advance(0.6);
    EXPECT_FALSE(panel().isShowing());
    EXPECT_EQ(storedClues(), 15);
    // The back key knows no panel is open.
    heard_.clear();
    driver_->key(engine::KeyCode::BACK);
    driver_->advanceFrames(1);
    EXPECT_EQ(heard(SignalsManager::ON_BUTTON_CLICKED), std::vector<std::string>{});
}

TEST_F(CluesPanelTest, a_new_language_redraws_the_captions_and_keeps_the_clue_texts_until_the_next_opening) {
    toTyping();
    openPanel();
    tapClue(1);
    // Read straight after the tap with no time advanced, so the text must be set at the purchase
    // and not at the end of a fade.
    const std::string english = panel().clueText(0).getText();
    const double centre = std::floor(panel().card()->getChildAt(0)->width() / 2);  // the card picture
    // In this test the W key switches the language, which the check of getLang confirms before any
    // caption is compared.
    driver_->key(engine::KeyCode::W);
    driver_->advanceFrames(2);
    ASSERT_EQ(brellmoor::Lang::getInstance().getLang(), "es");
    auto& assets = brellmoor::Assets::getInstance();
    // The caption is compared in capitals, using the engine's Unicode conversion because Spanish
    // has accented letters.
    EXPECT_EQ(panel().videoCaption().getText(), engine::UnicodeCase::toUpper(assets.getText("clues_clues_for_free")));
    EXPECT_EQ(panel().clueText(0).getText(), english) << "kept until the panel opens again";
    // The count caption still ends at the card's centre, the count starts just right of it.
    const auto& count = panel().countLabel();
    // The blank margin before the first drawn pixel is added to x, so the gap is measured to the
    // visible digits. With scale 1 and centre 300 they should start at 302, give or take 1.
    EXPECT_NEAR(count.x() + count.opaqueBounds().x, centre + 2 * brellmoor::Utils::getInstance().scale, 1);
    tapNamedObject("closeClues");
    openPanel();
    EXPECT_EQ(panel().clueText(0).getText(), row().clue1);
    EXPECT_NE(panel().clueText(0).getText(), english);
    screenshot("clues_panel_1_bought_es");
}

// Every way a touch could reach a clue button twice, counted in the save.
TEST_F(CluesPanelTest, one_touch_never_spends_a_clue_twice) {
    struct Case {
        const char* name;
        double stock;
        std::function<void()> touch;
        double spent;             // clues spent on the character afterwards
        // A negative value means that the touch leaves the stock setting alone; zero or more
        // replaces the starting stock in the final sum.
        double stockMidway = -1;  // the stock a touch sets on the way, if it does
    };
    const std::vector<Case> cases = {
        {"one tap", 15, [&] { tapClue(1); }, 1},
        {"two taps in one frame", 15,
         [&] {
             // The centre is taken once, before the purchase, so both taps land on the same point
             // even after the row has changed.
             const auto p = clueCentre(1);
             driver_->tap(p.x, p.y);
             driver_->tap(p.x, p.y);
             driver_->advanceFrames(1);
         },
         1},
        {"two taps a frame apart", 15,
         [&] {
             const auto p = clueCentre(1);
             for (int i = 0; i < 2; ++i) {
                 driver_->tap(p.x, p.y);
                 driver_->advanceFrames(1);
             }
         },
         1},
        {"a press held a second while the panel changes", 15,
         [&] {
             // During the held second the button gives way to the clue's text, so the release
             // lands on a row that has already been bought.
             const auto p = clueCentre(1);
             driver_->press(p.x, p.y);
             driver_->advance(1);
             driver_->release(p.x, p.y);
             driver_->advanceFrames(1);
         },
         1},
        {"a press slid onto the next button", 15,
         [&] {
             // Buying clue 1 makes button 2 active, so the release lands on a button that could
             // now sell. Only one clue may go.
             const auto p = clueCentre(1), q = clueCentre(2);
             driver_->press(p.x, p.y);
             driver_->advanceFrames(1);
             driver_->move(q.x, q.y);
             driver_->release(q.x, q.y);
             driver_->advanceFrames(1);
         },
         1},
        {"the inactive buttons", 15,
         [&] {
             tapClue(2);
             tapClue(3);
         },
         0},
        {"three quick taps walk down the rows once each", 15,
         [&] {
             // The order matters, as a button becomes active only once the one above is bought.
             // Six taps with no frame between them must spend three clues.
             for (int n = 1; n <= 3; ++n) {
                 const auto p = clueCentre(n);
                 driver_->tap(p.x, p.y);
                 driver_->tap(p.x, p.y);
             }
             driver_->advanceFrames(1);
         },
         3},
        {"the last clue of the stock, then a held press on the next", 1,
         [&] {
             // The first tap takes the stock from 1 to 0, so the press and the tap on button 2
             // find nothing to spend and the stock must not go below zero.
             tapClue(1);
             const auto p = clueCentre(2);
             driver_->press(p.x, p.y);
             driver_->advance(1);
             driver_->release(p.x, p.y);
             driver_->advanceFrames(1);
             tapClue(2);
         },
         1},
        {"a tap on a button the out-of-clues plate covers", 0,
         [&] {
             tapClue(1);
             driver_->advance(0.6);
             ASSERT_TRUE(panel().isOutOfCluesShowing());
             // Clues are now available, so if a tap went through the plate to the button it would
             // show up as a purchase.
             setStock(5);  // as a video would, with the plate still up
             const auto p = clueCentre(1);
             driver_->tap(p.x, p.y);  // lands on the plate, which closes
             driver_->advanceFrames(1);
             driver_->tap(p.x, p.y);  // still on the fading plate
             driver_->advanceFrames(1);
         },
         0, 5},
        {"a late full-tap message for the clue just bought", 15,
         [&] {
             // The tap has already bought the clue; the message then repeats the request for the
             // same clue and must be ignored.
             tapClue(1);
             SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED,
                                                          brellmoor::Payload{{"id", "getClue1"}});
         },
         1},
        {"a message for a clue while the panel is closed", 15,
         [&] {
             // The loop opens the panel before the touch, so this case has to close it before
             // sending the message.
             tapNamedObject("closeClues");
             SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED,
                                                          brellmoor::Payload{{"id", "getClue1"}});
         },
         0},
        {"a tap during the fade-in", 15,
         [&] {
             // The panel is closed and opened again without openPanel's wait, so both taps fall
             // within the fade.
             tapNamedObject("closeClues");
             ASSERT_TRUE(tapObject(*view().cluesButton));
             tapClue(1);
             tapClue(1);
         },
         1},
        {"a tap on the attract clip while it sweeps", 15,
         [&] {
             // The clip is started by hand and run for six frames, so that its bounds are taken
             // while it moves over the first button.
             panel().attractClip()->gotoAndPlay(1);
             driver_->advanceFrames(6);
             const auto bounds = panel().attractClip()->getBounds(&driver_->stage());
             driver_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
             driver_->tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
             driver_->advanceFrames(1);
         },
         1},
        {"taps on the closed panel's places (last: they reach the play screen)", 15,
         [&] {
             tapNamedObject("closeClues");
             for (int n = 1; n <= 3; ++n) {
                 const auto p = clueCentre(n);
                 driver_->tap(p.x, p.y);
                 driver_->advanceFrames(1);
             }
         },
         0},
    };
    toTyping();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The character's counter goes back to 0 before the panel opens, as the opening reads it
        // to decide which rows are already bought. A count left from the last case would shift the
        // active button.
        brellmoor::TWDataBase::getInstance().updatePersonaje([&] {
            auto r = row();
            r.spent_clues = 0;
            return r;
        }());
        setStock(c.stock);
        openPanel();
        c.touch();
        driver_->advance(0.6);
        EXPECT_EQ(spentClues(), c.spent);
        // For the covered button the sum is 5 - 0 = 5, not 0 - 0; for the last clue of the stock
        // it is 1 - 1 = 0.
        const double left = c.stockMidway >= 0 ? c.stockMidway - c.spent : c.stock - c.spent;
        EXPECT_EQ(storedClues(), left);
        EXPECT_EQ(brellmoor::User::getInstance().clues, left);
        // The plate would still be up at the next opening and would take the first tap of the next
        // case.
        if (panel().isOutOfCluesShowing()) {
            tapNamedObject("noCluesOk");
            driver_->advance(0.6);
        }
        if (panel().isShowing()) tapNamedObject("closeClues");
        // A fatal check, since the next case needs a closed panel to open from the play screen.
        ASSERT_FALSE(panel().isShowing());
    }
}

}  // namespace
