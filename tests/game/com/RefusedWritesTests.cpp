// The save refusing a write at each booking of play, in the whole game on its own bundle: a lock
// held past the busy timeout, a save that may only be read, a full disk, and a row whose version
// changed, at the win, the wrong answer, the thunderbolt win, a clue and a settings switch. What
// the player sees at once, and what the save holds then, once the refusal is lifted, after the
// character is won again and after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/events/KeyCode.hpp"
#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "src/com/commands/WinCharacterCommand.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/mediator/CluesMediator.hpp"
#include "src/com/mediator/StarsMediator.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/LightboxView.hpp"
#include "src/com/views/sections/CluesView.hpp"
#include "tests/game/support/SaveRefusal.hpp"
#include "tests/game/support/SettingsFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;
using testsupport::SaveRefusal;

// What happens to the save at the booking; all but the last make it refuse.
enum class Fault { WriteLocked, Locked, ReadOnly, DiskFull, VersionChanged };
// A new booking needs a case in nameOf and play and a place in the test's list of triggers; play
// has no default branch, so a trigger left out there would do nothing.
enum class Trigger { Win, WrongAnswer, Thunderbolt, Clue, Setting };

// The text becomes the suffix of a gtest name, so it may hold only letters, digits and underscores
// and must differ for each fault. The final "?" is reached only by a value outside the enum.
std::string nameOf(Fault fault) {
    switch (fault) {
        case Fault::WriteLocked: return SaveRefusal::nameOf(SaveRefusal::Kind::WriteLocked);
        case Fault::Locked: return SaveRefusal::nameOf(SaveRefusal::Kind::Locked);
        case Fault::ReadOnly: return SaveRefusal::nameOf(SaveRefusal::Kind::ReadOnly);
        case Fault::DiskFull: return SaveRefusal::nameOf(SaveRefusal::Kind::DiskFull);
        case Fault::VersionChanged: return "version_changed";
    }
    return "?";
}

// Goes only into SCOPED_TRACE messages, so spaces are fine here, unlike in the fault names.
const char* nameOf(Trigger trigger) {
    switch (trigger) {
        case Trigger::Win: return "the win";
        case Trigger::WrongAnswer: return "the wrong answer";
        case Trigger::Thunderbolt: return "the thunderbolt win";
        case Trigger::Clue: return "a clue";
        case Trigger::Setting: return "a settings switch";
    }
    return "?";
}

// The parameter is the fault alone; the test loops over the triggers itself. A fault therefore
// shows up as one test, and the trace tells which trigger failed.
class RefusedWrites : public testsupport::SettingsFixture, public ::testing::WithParamInterface<Fault> {
protected:
    // Splits the expectations in two: under a refusal nothing may be booked and the player gets a
    // message, while a changed version must let every booking through without one.
    bool refuses() const { return GetParam() != Fault::VersionChanged; }

    // A first run to HOME; the first character of level 1 is the one played.
    void start() {
        // The game is closed before its folder is emptied, so the save is not deleted under an
        // open connection. Each trigger then starts from a new save, which the fixed figures
        // further down (15 clues, 75 or 100 points) rely on.
        quit();
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
        ASSERT_TRUE(launchToHome());
        auto& xml = brellmoor::XMLDataModel::getInstance();
        id_ = xml.getCharacterLabelFromNum(1, 1).value_or("");
        label_ = xml.getLabel(id_);
        ASSERT_FALSE(id_.empty());
    }
    // Position 0, 0 here and the pair 1, 1 in start() have to mean the same character, because id_
    // and label_ are used to answer and check the one opened here.
    void typeOnTheFirstCharacter() {
        openLevel("LEVEL1");
        openTypingOn(0, 0);
    }
    // The fault set on the save; a refusal lasts as long as what is returned lives.
    std::optional<SaveRefusal> arm() {
        switch (GetParam()) {
            // std::in_place builds the SaveRefusal inside the optional that the caller receives,
            // so no temporary one is destroyed on the way, which would end the refusal early.
            case Fault::WriteLocked: return std::optional<SaveRefusal>(std::in_place, SaveRefusal::Kind::WriteLocked);
            case Fault::Locked: return std::optional<SaveRefusal>(std::in_place, SaveRefusal::Kind::Locked);
            case Fault::ReadOnly: return std::optional<SaveRefusal>(std::in_place, SaveRefusal::Kind::ReadOnly);
            case Fault::DiskFull: return std::optional<SaveRefusal>(std::in_place, SaveRefusal::Kind::DiskFull);
            case Fault::VersionChanged: {
                // A content update gave the character another version than its stored row's.
                engine::SqlConnection other(brellmoor::TWDataBase::getInstance().path(),
                                            engine::SqlOpenMode::ReadWrite);
                // Adding to the stored number makes the version differ whatever it was. The
                // statement and connection close when this case returns, so no lock of the test's
                // own is left to disturb the booking.
                auto st = other.prepare("UPDATE personajes SET version = version + 7 WHERE name = :name");
                st.bind(":name", id_);
                st.run();
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
    void play(Trigger trigger) {
        switch (trigger) {
            case Trigger::Win:
            case Trigger::WrongAnswer:
                // Both typed answers take the same path; the flag alone decides whether the name
                // goes in right or wrong.
                typeName(label_, trigger == Trigger::Win);
                pressCheck();
                driver_->advanceFrames(2);
                break;
            case Trigger::Thunderbolt: {
                ASSERT_TRUE(tapObject(*view().starsButton));
                driver_->advance(0.6);
                // A save that cannot say whether the character is solved opens no panel.
                if (brellmoor::StarsMediator::getInstance().view->isShown()) {
                    ASSERT_TRUE(tapObject(*driver_->find("redeem")));
                    // The wait applies only when the tap really sent a redeem. Without one no
                    // block screen is due to be hidden, and the wait would run out and fail the
                    // test.
                    if (count(SignalsManager::ON_REDEEM) == 1) {
                        ASSERT_TRUE(runUntil(SignalsManager::ON_HIDE_BLOCK_SCREEN, 30));
                    }
                }
                driver_->advanceFrames(2);
                break;
            }
            case Trigger::Clue:
                ASSERT_TRUE(tapObject(*view().cluesButton));
                driver_->advance(0.6);
                // The panel may stay shut when the save cannot be read. The tap is then skipped,
                // and the caller still expects the message, raised by the opening instead of by
                // the clue.
                if (cluePanel().isShowing()) {
                    ASSERT_TRUE(tapObject(cluePanel().clueButton(1)->imageButton()));
                }
                break;
            case Trigger::Setting:
                // Settings are opened straight from HOME, where start() ends, which is why this
                // trigger is played without opening a level first.
                openSettings();
                press(*settings().soundButton());
                break;
        }
    }
    brellmoor::CluesView& cluePanel() const { return *brellmoor::CluesMediator::getInstance().view(); }
    bool lightboxUp() const { return brellmoor::MainView::getInstance().lightboxView->fadingLayer()->visible(); }
    std::string lightboxText() const { return brellmoor::MainView::getInstance().lightboxView->label()->getText(); }

    // Reads the file through a connection of its own, so it sees what was written and not what the
    // game remembers. It gives the first column of the first row, or -1 when there is no row. The
    // test calls it only after the refusal has been lifted.
    std::int64_t stored(const std::string& sql) const {
        engine::SqlConnection c(brellmoor::TWDataBase::getInstance().path(), engine::SqlOpenMode::ReadOnly);
        auto row = c.prepare(sql).first();
        return row ? row->columns().front().second.toInt() : -1;
    }
    // The save's own rules, and the player in memory as the save holds him.
    void expectWholeSave(const std::string& when) const {
        SCOPED_TRACE(when);
        {
            engine::SqlConnection c(brellmoor::TWDataBase::getInstance().path(), engine::SqlOpenMode::ReadOnly);
            EXPECT_EQ(c.prepare("PRAGMA integrity_check").first()->columns().front().second.toText(), "ok");
        }
        // Starts at FROM so that each query can put its own SELECT in front and add further
        // conditions behind.
        const std::string solved = "FROM personajes WHERE state='completed'";
        EXPECT_EQ(stored("SELECT punctuation FROM usuario"), stored("SELECT COALESCE(SUM(points), 0) " + solved))
            << "the points are the sum over the solved characters";
        // A thunderbolt win is stored with tries = -1 and counts as a gold, like a win at the
        // first try.
        EXPECT_EQ(stored("SELECT golds FROM usuario"), stored("SELECT COUNT(*) " + solved + " AND tries IN (1, -1)"));
        EXPECT_EQ(stored("SELECT silvers FROM usuario"), stored("SELECT COUNT(*) " + solved + " AND tries = 2"));
        EXPECT_EQ(stored("SELECT bronzes FROM usuario"), stored("SELECT COUNT(*) " + solved + " AND tries = 3"));
        EXPECT_EQ(stored("SELECT clues FROM usuario") + stored("SELECT COALESCE(SUM(spent_clues), 0) FROM personajes"),
                  15)
            << "clues in stock and spent are the clues given";
        // Both sides are reduced to yes or no: the counter's exact value does not matter, only
        // that it is above zero exactly when a thunderbolt win is stored.
        EXPECT_EQ(stored("SELECT lightningCounter FROM usuario") > 0,
                  stored("SELECT COUNT(*) " + solved + " AND tries = -1") > 0)
            << "a thunderbolt is spent with the win it paid for";
        auto& user = brellmoor::User::getInstance();
        EXPECT_EQ(user.punctuation, stored("SELECT punctuation FROM usuario"));
        EXPECT_EQ(user.getGolds(), stored("SELECT golds FROM usuario"));
        EXPECT_EQ(user.getSilvers(), stored("SELECT silvers FROM usuario"));
        EXPECT_EQ(user.clues, stored("SELECT clues FROM usuario"));
        EXPECT_EQ(user.getUserModel().lightningCounter, stored("SELECT lightningCounter FROM usuario"));
    }
    bool solved() const {
        return stored("SELECT COUNT(*) FROM personajes WHERE state='completed' AND name='" + id_ + "'") == 1;
    }

    std::string id_, label_;
};

TEST_P(RefusedWrites, each_booking_is_whole_or_refused_and_told_and_the_character_is_won_once) {
    for (const Trigger trigger :
         {Trigger::Win, Trigger::WrongAnswer, Trigger::Thunderbolt, Trigger::Clue, Trigger::Setting}) {
        SCOPED_TRACE(nameOf(trigger));
        start();
        if (trigger != Trigger::Setting) typeOnTheFirstCharacter();
        // Taken before the fault is set, so that the later checks count only what this booking
        // caused.
        const int shownBefore = count(SignalsManager::ON_LIGHTBOX_SHOW);
        const int failedBefore = journalCount("levelFailed");
        {
            // The refusal lives until the end of this block, so the message is checked while the
            // save still refuses; everything after the block runs on a working save.
            auto refusal = arm();
            play(trigger);
            if (refuses()) {
                EXPECT_TRUE(lightboxUp()) << "the player is told";
                EXPECT_EQ(lightboxText(), brellmoor::Assets::getInstance().getText("lb_inapp_error"));
                if (GetParam() == Fault::WriteLocked && trigger == Trigger::Win) {
                    driver_->advance(0.6);
                    screenshot("refused_win_message");
                }
            }
        }
        // Waits out the message with 1.5 s to spare, without touching it: it has to go away by
        // itself, and a second one would show in the count below.
        driver_->advance(brellmoor::TWDataBase::refusalMessageSeconds + 1.5);
        EXPECT_FALSE(lightboxUp());
        EXPECT_EQ(count(SignalsManager::ON_LIGHTBOX_SHOW) - shownBefore, refuses() ? 1 : 0) << "told once";

        // What the player sees of the booking.
        // A thunderbolt whose panel the save could not open was never used.
        const bool judged = trigger == Trigger::Win || trigger == Trigger::WrongAnswer ||
                            (trigger == Trigger::Thunderbolt && count(SignalsManager::ON_REDEEM) == 1);
        if (judged && refuses()) {
            EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE) << "back on the character";
            EXPECT_EQ(view().x(), 0) << "no win panels";
            EXPECT_EQ(count(SignalsManager::ON_WIN_CHARACTER), 0);
            EXPECT_EQ(journalCount("levelFailed"), failedBefore) << "no attempt failed";
            EXPECT_FALSE(solved());
        }
        auto sounds = [&](const std::string& id) {
            // The list is kept in a local so that begin and end belong to the same container.
            const auto all = heard(SignalsManager::ON_SOUND_TRIGGEDED);
            return std::count(all.begin(), all.end(), id);
        };
        if (trigger == Trigger::WrongAnswer) {
            EXPECT_EQ(sounds(Constants::SOUND_LOOSE), refuses() ? 0 : 1) << "told wrong only when it counts";
        }
        if (trigger == Trigger::Win) {
            EXPECT_EQ(sounds(Constants::SOUND_WIN), refuses() ? 0 : 1);
        }
        if (trigger == Trigger::Thunderbolt) {
            // A refusal leaves the thunderbolt charged, whether it was redeemed and given back or
            // its panel never opened. With only the version changed the win is booked and the
            // charge is gone.
            EXPECT_EQ(brellmoor::StarsMediator::getInstance().isCharged(), refuses()) << "given back when refused";
        }
        if (trigger == Trigger::Win && !refuses()) {
            EXPECT_TRUE(solved());
        }
        expectWholeSave("once the refusal is lifted");

        // The character won again, by name: booked once, and never twice.
        if (trigger == Trigger::Setting) {
            back();
            typeOnTheFirstCharacter();
        } else if (trigger == Trigger::Clue) {
            if (cluePanel().isShowing()) back();
        } else if (!solved() && mediator().getState() == Constants::CHARACTER_STATE) {
            // A refused answer leaves the player on the character, no longer typing, so the
            // character is tapped to zoom in again. A screen still in the typing state skips this.
            tapCharacter();
            ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
            driver_->advance(0.6);
        }
        // Skipped when the trigger itself already booked the win, as the win and the thunderbolt
        // do under a changed version.
        if (!solved()) {
            typeName(label_, true);
            pressCheck();
            ASSERT_TRUE(runUntil(SignalsManager::ON_WIN_INFORMATION_FINISHED, 20));
            driver_->advance(1.5);
        }
        ASSERT_TRUE(solved());
        const std::int64_t points = stored("SELECT punctuation FROM usuario");
        EXPECT_EQ(points, stored("SELECT points FROM personajes WHERE name='" + id_ + "'"));
        // With the version changed, the wrong answer is stored, the win comes at the second try
        // and earns 75. With a locked save the same wrong answer left no trace, so the win is
        // still a first try worth 100. A clue taken before does not lower the points.
        EXPECT_EQ(points, trigger == Trigger::WrongAnswer && !refuses() ? 75 : 100)
            << "a refused wrong answer did not count; a stored one did";
        // The 1000 points make a second booking plain to see: 100 would become 1100. The second
        // that follows gives any late write time to reach the file before the total is read again.
        EXPECT_FALSE(brellmoor::WinCharacterCommand(id_, 1000, 1, false, 0).isBooked());
        driver_->advance(1.0);
        EXPECT_EQ(stored("SELECT punctuation FROM usuario"), points);
        expectWholeSave("after the character is won again");

        quit();
        // The new launch has to load the player from the file, so this check would expose anything
        // that had been right in memory only.
        ASSERT_TRUE(launchToHome());
        expectWholeSave("after a restart");
        EXPECT_EQ(brellmoor::StarsMediator::getInstance().isCharged(),
                  stored("SELECT lightningCounter FROM usuario") == 0);
    }
}

class UnbookedWin : public testsupport::PlayScreenFixture {};

TEST_F(UnbookedWin, a_win_the_command_does_not_book_brings_the_play_screen_back_to_the_character) {
    for (const bool thunderbolt : {false, true}) {
        SCOPED_TRACE(thunderbolt ? "by the thunderbolt" : "typed");
        quit();
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
        ASSERT_TRUE(launchToHome());
        openLevel("LEVEL1");
        openTypingOn(0, 0);
        auto& xml = brellmoor::XMLDataModel::getInstance();
        const std::string id = xml.getCharacterLabelFromNum(1, 1).value_or("");
        // Solved behind the play screen's back once the answer is on its way: the command finds it
        // solved and books nothing.
        auto solveBehindTheScreen = [&] {
            // Only the character's row changes; the totals in usuario stay as they were. The save
            // therefore breaks the sums of expectWholeSave on purpose, and that check is not used
            // here.
            engine::SqlConnection other(brellmoor::TWDataBase::getInstance().path(), engine::SqlOpenMode::ReadWrite);
            auto st = other.prepare("UPDATE personajes SET state='completed', tries=1, points=100 WHERE name=:name");
            st.bind(":name", id);
            st.run();
        };
        if (thunderbolt) {
            ASSERT_TRUE(tapObject(*view().starsButton));
            driver_->advance(0.6);
            ASSERT_TRUE(tapObject(*driver_->find("redeem")));
            // The order matters: the row is changed after the redeem tap but before the wait in
            // which the win is handled. Changed earlier, the screen could have seen a solved
            // character from the start.
            solveBehindTheScreen();
            ASSERT_TRUE(runUntil(SignalsManager::ON_HIDE_BLOCK_SCREEN, 30));
        } else {
            typeName(xml.getLabel(id), true);
            solveBehindTheScreen();
            pressCheck();
        }
        driver_->advance(1.0);
        EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);
        EXPECT_EQ(view().x(), 0) << "not left aside behind win panels that never come";
        EXPECT_EQ(count(SignalsManager::ON_WIN_INFORMATION_SHOW_FINISHED), 0);
        EXPECT_EQ(count(SignalsManager::ON_WIN_CHARACTER), 0);
        EXPECT_EQ(heard(SignalsManager::ON_RESOLVE_VIEW).back(), Constants::MENU_STATE_ALL) << "the top menu is back";
        EXPECT_EQ(brellmoor::StarsMediator::getInstance().isCharged(), true) << "no thunderbolt spent on it";
        EXPECT_EQ(brellmoor::User::getInstance().getUserModel().lightningCounter, 0);
        // The player goes on: the strip moves to the next character.
        back();
        // Reaching the grid shows that the screen still takes input after the win that was not
        // booked.
        EXPECT_TRUE(runUntilState(Constants::GRID_STATE));
    }
}

// Makes one test per fault. A new Fault must be added here as well as in nameOf and arm, or it is
// never run.
INSTANTIATE_TEST_SUITE_P(Faults, RefusedWrites,
                         ::testing::Values(Fault::WriteLocked, Fault::Locked, Fault::ReadOnly, Fault::DiskFull,
                                           Fault::VersionChanged),
                         [](const ::testing::TestParamInfo<Fault>& info) { return nameOf(info.param); });

}  // namespace
