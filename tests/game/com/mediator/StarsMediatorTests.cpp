// The thunderbolt panel end to end on the game's own bundle: ready at first, the redeem that
// writes the name and wins the character once, the countdown from the stored charge time on the
// virtual wall clock and across restarts, the video recharges, and the taps that must spend nothing.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdint>
#include <fstream>

#include "engine/text/UnicodeCase.hpp"
#include "engine/time/Time.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/grid/Row.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/StarsMediator.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/LightboxView.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"
#include "tests/support/ChildCase.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;
using brellmoor::StarsMediator;
using testsupport::ChildCase;

// The wall clock's starting point, in whole seconds. Charge times are written as distances from
// it, such as kWall + 5000, so the real date plays no part.
constexpr std::int64_t kWall = 1'800'000'000;

// Builds the text the way the panel's label shows it, so that a counter and a label can be
// compared as strings. The two digits must already be in the fields: nothing is padded here.
std::string joined(const brellmoor::StarsView::Counter& c) {
    return c.hours + "h:" + c.minutes + "m:" + c.seconds + "s";
}

TEST(StarsMediatorCountdown, shows_two_digits_each_and_the_hours_modulo_24) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 90000 s is 25 hours; 25 modulo 24 leaves 1, hence "01h:00m:00s". A full day reads as zeros
    // for the same reason, so the text alone cannot tell 24 hours left from none.
    const std::vector<Case> cases = {
        {3 * 3600 + 5 * 60 + 9, "03h:05m:09s"},
        {5 * 3600 + 7 * 60 + 9, "05h:07m:09s"},
        {23 * 3600 + 58 * 60 + 3, "23h:58m:03s"},
        {86399, "23h:59m:59s"},
        {86400, "00h:00m:00s"},
        {90000, "01h:00m:00s"},
        {59, "00h:00m:59s"},
        {1, "00h:00m:01s"},
    };
    for (const auto& c : cases) EXPECT_EQ(joined(StarsMediator::counterOf(c.seconds)), c.text) << c.seconds;
}

TEST(StarsMediatorCountdown, the_charge_time_and_the_time_left_round_to_the_nearest_second) {
    constexpr std::int64_t kMs = kWall * 1000;
    constexpr std::int64_t kDay = Constants::SECONDS_IN_24_HOURS;
    // A use at usedAtMs and the charge time it must give, in seconds: the use is rounded first and
    // a day added. At 499 ms past kWall the sum starts from kWall, at 500 ms from kWall + 1.
    struct Charge {
        std::int64_t usedAtMs;
        std::int64_t chargeTime;
    };
    const std::vector<Charge> charges = {
        {kMs, kWall + kDay},           {kMs + 400, kWall + kDay},     {kMs + 499, kWall + kDay},
        {kMs + 500, kWall + 1 + kDay}, {kMs + 600, kWall + 1 + kDay}, {kMs + 999, kWall + 1 + kDay},
    };
    for (const auto& c : charges) EXPECT_EQ(StarsMediator::chargeTimeAt(c.usedAtMs), c.chargeTime) << c.usedAtMs;
    // Exactly half a second left still counts as 1, while 400 ms reads 0. Past the charge time the
    // result goes negative, -600 ms giving -1, and is not held at 0.
    struct Left {
        std::int64_t msBeforeCharge;  // negative: past the charge time
        std::int64_t seconds;
    };
    const std::vector<Left> lefts = {
        {59'400, 59}, {59'600, 60}, {60'000, 60}, {1'400, 1}, {600, 1},     {500, 1},
        {400, 0},     {0, 0},       {-300, 0},    {-600, -1}, {-1'000, -1}, {86'399'600, 86'400},
    };
    for (const auto& l : lefts) {
        // The current time is worked back from the charge time: for 59'400 it is 59.4 s before
        // kWall, and the result must be 59.
        EXPECT_EQ(StarsMediator::secondsLeft(kWall, kMs - l.msBeforeCharge), l.seconds) << l.msBeforeCharge;
    }
}

// Here player() and character() read the database, while stars() and panel() show what the running
// app holds. Several tests rest on that difference, because a redeem or a video changes the app's
// state before, or without, the stored charge time.
class ThunderboltTest : public testsupport::PlayScreenFixture {
protected:
    // Launches with the wall clock at `wall` and runs to the home screen.
    void launchAt(std::int64_t wall) {
        // The wall clock is set before the run to the home screen, in which the database comes up,
        // so the start compares the stored charge time with `wall`.
        launch();
        setWallClock(wall);
        ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED));
    }
    // A save whose player row holds these thunderbolt fields (the app is left closed).
    void storeThunderbolt(std::int64_t chargeTime, int videoUses) {
        // The game makes the player's row itself; two of its fields are then overwritten. The
        // running mediator is not told of it, so the values count from the next launch, and the
        // app is closed for that reason.
        launchAt(kWall);
        auto& db = brellmoor::TWDataBase::getInstance();
        db.updateUserProperty("lightningCounter", static_cast<double>(chargeTime));
        db.updateUserProperty("lightningVideoRewardUses", static_cast<double>(videoUses));
        quit();
    }
    void freshFolder() {
        // The app is closed before its files go. The folder itself stays, but services.json in it
        // is deleted too, so writeServices has to come after this call.
        quit();
        for (const auto& e : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(e.path());
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next launch.
    void writeServices(const std::string& json) { std::ofstream(folder_ / "services.json") << json; }
    // Level 1 open, the typing mode on the character of tile (column, row).
    void typeOn(int column, int row = 0) {
        openLevel("LEVEL1");
        openTypingOn(column, row);
    }
    // From a solved character after its win panels: back to the grid, then typing on the next tile.
    void typeNextOn(int column) {
        // The level is still open, so only the grid is needed again, not openLevel. The next tile
        // must be an unsolved one, since the thunderbolt does nothing on a solved character.
        back();
        ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
        driver_->advance(0.6);
        openTypingOn(column, 0);
    }
    // Characters of level 1 count from 1: the number gives a label key, and the key gives the name
    // in the language now set. An unknown number falls back to an empty key.
    std::string labelOf(int number) const {
        auto& xml = brellmoor::XMLDataModel::getInstance();
        return xml.getLabel(xml.getCharacterLabelFromNum(1, number).value_or(""));
    }
    // Reads the stored record, not the tile on the screen, so a check with it proves that a result
    // was saved.
    brellmoor::CharacterModel character(int number) const {
        auto& xml = brellmoor::XMLDataModel::getInstance();
        return brellmoor::TWDataBase::getInstance().getPersonajeInfo(
            xml.getCharacterLabelFromNum(1, number).value_or(""), 0);
    }
    // A copy of the row as it stands at the call: ask again after a change. It needs a launched
    // app with its player's row in place.
    brellmoor::UserModel player() const { return *brellmoor::TWDataBase::getInstance().getUser(); }

    StarsMediator& stars() const { return StarsMediator::getInstance(); }
    brellmoor::StarsView& panel() const { return *view().starsView; }
    // The play screen's thunderbolt button, then the panel's fade-in.
    void openPanel() {
        ASSERT_TRUE(tapObject(*view().starsButton));
        driver_->advance(0.6);
    }
    void tapPanel(const std::string& name) {
        // The null check comes first because the next line dereferences the object; the name is
        // printed to show which button was missing.
        engine::DisplayObject* object = driver_->find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(tapObject(*object)) << name;
    }
    bool lightboxUp() const { return brellmoor::MainView::getInstance().lightboxView->fadingLayer()->visible(); }
    std::string countdown() const { return panel().timeRecharging->countdownLabel->getText(); }
    // The countdown as it may read now, a second either way of the wall clock's reading.
    bool countdownNear(std::int64_t chargeTime) const {
        // The label changes once a second and rounds, while wallSeconds gives whole seconds, so
        // the two can differ by one. With 11109 s left, 03h:05m:08s, 09s and 10s all pass.
        const std::int64_t left = chargeTime - engine::Time::wallSeconds();
        for (std::int64_t d = -1; d <= 1; ++d)
            if (countdown() == joined(StarsMediator::counterOf(left + d))) return true;
        return false;
    }
    // Frames until `id` has been heard once more than now (or `seconds` have passed).
    bool runUntilOnceMore(const std::string& id, double seconds) {
        // Counts from now, so a signal of an earlier video or win cannot end the wait. Works on
        // the virtual clock, and `seconds` is the limit after which a missing signal is reported
        // as false.
        const int before = count(id);
        const double until = driver_->now() + seconds;
        while (count(id) == before && driver_->now() < until) driver_->advanceFrames(1);
        return count(id) > before;
    }
    // The video button, the busy lightbox over the video to its rewarded end, the lightbox gone.
    void watchVideo() {
        // The lightbox must be up directly after the tap, with no frame between. The reward comes
        // first and the lightbox leaves after it, so the 1.1 s is waited before the input is taken
        // to be free.
        tapPanel("lightning_video_reward_button");
        EXPECT_TRUE(lightboxUp()) << "the busy lightbox takes the input meanwhile";
        ASSERT_TRUE(runUntilOnceMore(SignalsManager::ON_KORVO_REWARD_VIDEO_FINISHED, 6));
        driver_->advance(1.1);
        EXPECT_FALSE(lightboxUp());
    }
    // Until the win panels have ended and the play screen is back on the character.
    void runThroughTheWin() {
        // Waits for a new end of the win panels, as a test may win more than once. Going on
        // earlier would send the next taps into the panels.
        ASSERT_TRUE(runUntilOnceMore(SignalsManager::ON_WIN_INFORMATION_FINISHED, 20));
        driver_->advance(1.5);
    }
};

TEST_F(ThunderboltTest, a_new_player_finds_it_ready_and_no_video_is_asked_for_at_start) {
    launchAt(kWall);
    EXPECT_TRUE(stars().isCharged());
    EXPECT_FALSE(stars().isCountingDown());
    // A thunderbolt that was never used needs no recharge, so the start has no reason to ask for a
    // video.
    EXPECT_EQ(journalCount("requestRewardVideo"), 0);
    EXPECT_FALSE(panel().isShown()) << "rendered hidden";
    typeOn(2);
    openPanel();
    EXPECT_EQ(heard(SignalsManager::ON_STARS_PANEL_OPEN), std::vector<std::string>{"accesStarsPanel"});
    EXPECT_TRUE(panel().isShown());
    EXPECT_TRUE(panel().thunderboltReady->visible());
    EXPECT_FALSE(panel().timeRecharging->visible());
    // Tiles count from 0 and characters from 1, so column 2 of the first row is #3.
    EXPECT_EQ(panel().thunderboltReady->numberCharacterLabel->getText(), "#3");
    EXPECT_EQ(panel().thunderboltIcon->currentLabel(), "charged");
    EXPECT_EQ(heard(SignalsManager::ON_SOUND_TRIGGEDED).back(), Constants::SOUND_INTRO_PANEL);
    screenshot("thunderbolt_ready");
}

TEST_F(ThunderboltTest, redeem_writes_the_name_behind_the_shield_and_books_the_win_once) {
    launchAt(kWall);
    typeOn(0);
    const std::string label = labelOf(1);
    // The letters the redeem has to write, in order. Their number n fixes both the loop below and
    // the time at which the shield comes down.
    const auto slots = brellmoor::WordCalculator::slotCharacters(label);
    const int n = static_cast<int>(slots.size());
    openPanel();
    // Taken right before the tap, after the panel's fade-in, because the charge time counts from
    // the redeem and not from the opening.
    const std::int64_t wallAtRedeem = engine::Time::wallSeconds();
    tapPanel("redeem");
    ASSERT_EQ(count(SignalsManager::ON_REDEEM), 1);
    // The times below are measured from the redeem signal itself, so time spent on the tap does
    // not shift them.
    const double start = heardOf(SignalsManager::ON_REDEEM).front().time;
    EXPECT_EQ(count(SignalsManager::ON_USER_CONSUME), 1);
    EXPECT_EQ(count(SignalsManager::ON_STARS_PANEL_CLOSE), 1);
    EXPECT_FALSE(panel().isShown());
    EXPECT_FALSE(stars().isCharged());
    EXPECT_EQ(count(SignalsManager::ON_SHOW_BLOCK_SCREEN), 1);

    // Letter i lands at 0.5 s x i + 0.5 s, upper-cased; nothing typed meanwhile gets through.
    for (int i = 0; i < n; ++i) {
        // Advances to an absolute time, so small errors do not add up over the letters. For i = 2
        // the slot is looked at 1.4 s and 1.6 s after the redeem, either side of its landing at
        // 1.5 s.
        driver_->advance(start + 0.5 * i + 0.4 - driver_->now());
        const std::string letter = engine::UnicodeCase::toUpper(slots[static_cast<std::size_t>(i)]);
        EXPECT_NE(view().getCurrentHangLetter(i)->getLetterString(), letter) << "slot " << i << " too early";
        driver_->advance(0.2);
        EXPECT_EQ(view().getCurrentHangLetter(i)->getLetterString(), letter) << "slot " << i;
    }
    // The tap itself succeeds, so the zero below means that the shield took it and not that the
    // key was missed.
    EXPECT_TRUE(tapKey("A"));
    EXPECT_EQ(count(SignalsManager::ON_KEYBOARD_PRESSED), 0) << "the shield takes the keys";
    ASSERT_TRUE(runUntil(SignalsManager::ON_HIDE_BLOCK_SCREEN, 3));
    // The last letter lands at 0.5 x n, so the shield stays one more second. With four letters
    // that is 2 s for the last one and 3 s for the shield.
    EXPECT_NEAR(timeOf(SignalsManager::ON_HIDE_BLOCK_SCREEN) - start, 0.5 * n + 1, 0.05);

    runThroughTheWin();
    // The redeem's moment is what counts, although the row is written later with the win: a time
    // taken at the booking would be several seconds too high and miss the tolerance of 1.
    EXPECT_NEAR(player().lightningCounter, static_cast<double>(wallAtRedeem + Constants::SECONDS_IN_24_HOURS), 1)
        << "stored with the win";
    // A redeemed character is stored with -1 tries, where a single typed answer, right or wrong,
    // stores 1. The points and the gold are those of a typed win.
    EXPECT_EQ(character(1).tries, -1);
    EXPECT_EQ(character(1).points, 100);
    EXPECT_EQ(player().punctuation, 100);
    EXPECT_EQ(player().golds, 1);
    EXPECT_EQ(count(SignalsManager::ON_WIN_CHARACTER), 1);
    EXPECT_EQ(count(SignalsManager::ON_REDEEM_FINISHED), 1);
    auto* row = static_cast<brellmoor::Row*>(view().getHolderGrid(1)->getChildAt(0));
    ASSERT_GE(row->trophiesHolder->numChildren(), 1) << "the bolt mark";
    EXPECT_DOUBLE_EQ(row->trophiesHolder->getChildAt(0)->alpha(), 1.0);
    // The panel has said it is closed: the back key steps the play screen back.
    back();
    EXPECT_EQ(count(SignalsManager::ON_STARS_PANEL_CLOSE), 1);
    EXPECT_EQ(count(SignalsManager::ON_ANDROID_BACK_BUTTON), 1);
}

TEST_F(ThunderboltTest, it_acts_only_in_the_typing_mode_on_a_character_not_yet_solved) {
    // Three ways to reach the thunderbolt too late: through the button while it leaves, through
    // the opening signal without the button, and through the redeem button of a panel opened
    // before the win.
    enum class Try { tapDuringSlideOut, openSentAfterTheWin, redeemAfterTheWin };
    struct Case {
        const char* what;
        bool right;
        Try how;
    };
    const std::vector<Case> cases = {
        {"a tap on the button sliding out after a win", true, Try::tapDuringSlideOut},
        {"a tap on the button sliding out after a loss", false, Try::tapDuringSlideOut},
        {"an opening sent after a win", true, Try::openSentAfterTheWin},
        {"an opening sent after a loss", false, Try::openSentAfterTheWin},
        {"a redeem from the panel left open over a typed win", true, Try::redeemAfterTheWin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshFolder();
        launchAt(kWall);
        auto& bus = SignalsManager::getInstance();
        typeOn(0);
        // Types the name or a wrong one without sending it. The answer is given below, by the
        // check button or by its signal, depending on the case.
        typeName(labelOf(1), c.right);
        if (c.how == Try::redeemAfterTheWin) {
            openPanel();
            // The check button lies under the panel's veil; its signal stands for a press that got through.
            bus.dispatchSignal(SignalsManager::ON_BUTTON_CLICKED, brellmoor::Payload{{"id", "keyboard_submit"}});
            driver_->advanceFrames(1);
            // The character is solved by now, so the redeem must only close the panel.
            tapPanel("redeem");
            EXPECT_FALSE(panel().isShown());
        } else {
            pressCheck();
            driver_->advance(0.15);
            if (c.how == Try::tapDuringSlideOut) {
                // Without this check the case could pass because the button was already gone, and
                // would prove nothing about a tap on it.
                ASSERT_TRUE(view().starsButton->visible()) << "still on its way out";
                ASSERT_TRUE(tapObject(*view().starsButton));
                EXPECT_EQ(count(SignalsManager::ON_STARS_PANEL_OPEN), 0);
            } else {
                // Goes past the button, so the refusal has to come from the receiver. It must
                // answer with a close, or the back key would go on believing that a panel is open.
                bus.dispatchSignal(SignalsManager::ON_STARS_PANEL_OPEN, brellmoor::Payload{{"id", "accesStarsPanel"}});
                driver_->advanceFrames(2);
                EXPECT_EQ(count(SignalsManager::ON_STARS_PANEL_CLOSE), 1) << "the back key is told it is closed";
            }
            driver_->advance(0.2);
            EXPECT_FALSE(panel().isShown());
        }
        // Time for a redeem started by mistake to show itself, and for the win or the loss to be
        // booked before the stored values are read.
        driver_->advance(6);
        EXPECT_EQ(count(SignalsManager::ON_REDEEM), 0);
        EXPECT_TRUE(stars().isCharged());
        EXPECT_EQ(player().lightningCounter, 0) << "nothing spent";
        // One try in all cases: the typed answer was counted and no redeem replaced it with -1.
        EXPECT_EQ(character(1).tries, 1);
        EXPECT_EQ(player().punctuation, c.right ? 100 : 0);
        EXPECT_EQ(player().golds, c.right ? 1 : 0);
        EXPECT_EQ(count(SignalsManager::ON_WIN_CHARACTER), c.right ? 1 : 0);
    }
}

TEST_F(ThunderboltTest, the_countdown_runs_from_the_stored_charge_time_across_a_restart_and_recharges_at_24_hours) {
    launchAt(kWall);
    typeOn(0);
    openPanel();
    tapPanel("redeem");
    // Read from the running app, since the row gets its value only with the win. It is the fixed
    // point for the clock settings below.
    const auto chargeTime = stars().chargeTime();
    driver_->advance(1.2);
    EXPECT_TRUE(stars().isCountingDown());
    // After 1.2 s some 86399 s are left, which reads 23h:59m:59s. The seconds are left out of the
    // comparison because the tick may fall a moment earlier or later.
    EXPECT_EQ(countdown().substr(0, 6), "23h:59") << countdown();
    runThroughTheWin();

    // Three hours and a little before the charge, another day.
    quit();
    launch();
    setWallClock(chargeTime - (3 * 3600 + 5 * 60 + 9));
    ASSERT_TRUE(runUntil(SignalsManager::ON_HOME_SHOW_FINISHED));
    EXPECT_FALSE(stars().isCharged());
    EXPECT_TRUE(stars().isCountingDown());
    EXPECT_EQ(stars().chargeTime(), chargeTime);
    EXPECT_TRUE(countdownNear(chargeTime)) << countdown();
    typeOn(1);
    openPanel();
    EXPECT_TRUE(panel().timeRecharging->visible());
    EXPECT_FALSE(panel().thunderboltReady->visible());
    EXPECT_EQ(panel().thunderboltIcon->currentLabel(), "charging");
    // Set again because opening the level and the panel has used up time. Only 9 s separate
    // 03h:05m:09s from the next lower minute.
    setWallClock(chargeTime - (3 * 3600 + 5 * 60 + 9));
    // A little over a second, so that at least one tick falls after the clock was moved; the label
    // does not change until then.
    driver_->advance(1.1);
    EXPECT_TRUE(countdownNear(chargeTime)) << countdown();
    EXPECT_EQ(countdown().substr(0, 7), "03h:05m") << countdown();
    EXPECT_TRUE(panel().timeRecharging->isVideoRewardButtonShown()) << "a video is ready";
    screenshot("thunderbolt_recharging");

    // The clock set back a day: more than 24 hours left, the hours wrap.
    setWallClock(chargeTime - Constants::SECONDS_IN_24_HOURS - 3600 - 30);
    driver_->advance(1.1);
    EXPECT_EQ(countdown().substr(0, 7), "01h:00m") << countdown();

    // The charge time comes: charged at the next tick, the panel showing the redeem button.
    setWallClock(chargeTime - 2);
    driver_->advance(1.1);
    EXPECT_FALSE(stars().isCharged());
    driver_->advance(2.2);
    EXPECT_TRUE(stars().isCharged());
    EXPECT_FALSE(stars().isCountingDown());
    EXPECT_TRUE(panel().thunderboltReady->visible());
    // The charge time is not cleared when it is reached: a stored time in the past is itself what
    // means charged at the next start.
    EXPECT_EQ(player().lightningCounter, static_cast<double>(chargeTime)) << "the stored time keeps its past value";
    EXPECT_EQ(player().lightningVideoRewardUses, 0);
}

TEST_F(ThunderboltTest, the_stored_charge_time_and_every_countdown_tick_round_the_wall_clock_to_the_nearest_second) {
    launchAt(kWall);
    typeOn(0);
    openPanel();
    // The redeem lands 0.6 s into a second of the wall clock: the charge time is the next second's.
    while (engine::Time::wallMilliseconds() % 1000 < 550 || engine::Time::wallMilliseconds() % 1000 > 650)
        driver_->advanceFrames(1);
    const std::int64_t usedAt = engine::Time::wallSeconds();
    tapPanel("redeem");
    // At 0.6 s past usedAt the use rounds up to usedAt + 1, and the day is added to that. A charge
    // time cut to whole seconds would be one lower.
    EXPECT_EQ(stars().chargeTime(), usedAt + 1 + Constants::SECONDS_IN_24_HOURS);
    runThroughTheWin();
    // The same value as in memory at the redeem: the booking stores it and does not work it out
    // again from its own later time.
    EXPECT_EQ(player().lightningCounter, static_cast<double>(usedAt + 1 + Constants::SECONDS_IN_24_HOURS));

    // Each tick shows the time left to the nearest second; the ticks drift a frame a second, so
    // they fall early and late in the wall clock's seconds.
    const std::int64_t chargeTime = stars().chargeTime();
    int early = 0, late = 0;
    std::string shown = countdown();
    // Looks frame by frame for a change of the label, so the comparison happens on the frame of
    // the tick itself. The limit is 3600 frames, a minute at 60 a second.
    for (int frame = 0; frame < 60 * 60 && (early < 3 || late < 3); ++frame) {
        driver_->advanceFrames(1);
        if (countdown() == shown) continue;
        shown = countdown();
        const std::int64_t ms = engine::Time::wallMilliseconds();
        EXPECT_EQ(shown, joined(StarsMediator::counterOf(StarsMediator::secondsLeft(chargeTime, ms)))) << ms;
        (ms % 1000 < 500 ? early : late) += 1;
    }
    // Both halves of the second are needed: rounding always down would still agree with the
    // nearest second in one half, so ticks from that half alone would prove too little.
    EXPECT_GE(early, 3);
    EXPECT_GE(late, 3);
}

TEST_F(ThunderboltTest, the_states_after_a_restart) {
    // What the save holds, then what the next start must make of it: charged or not, the video
    // uses kept, and whether a video is asked for.
    struct Case {
        const char* what;
        std::int64_t chargeTime;
        int videoUses;
        bool charged;
        int videoUsesAfter;
        bool asked;
    };
    // The last two rows differ in the uses alone: with the charge time past, a start puts 2 back
    // to 0 but leaves 1 as it is. The charge time stays as stored in all five rows.
    const std::vector<Case> cases = {
        {"never used", 0, 0, true, 0, false},
        {"recharging", kWall + 100, 0, false, 0, true},
        {"recharging after a video recharge", kWall + 100, 1, false, 1, true},
        {"charge time past, both videos used", kWall - 5, 2, true, 0, true},
        {"charge time past, one video used", kWall - 5, 1, true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshFolder();
        // The launch that stores these fields is a new player's, which asks for no video, so it
        // adds nothing to the requests counted below.
        storeThunderbolt(c.chargeTime, c.videoUses);
        launchAt(kWall);
        EXPECT_EQ(stars().isCharged(), c.charged);
        EXPECT_EQ(stars().isCountingDown(), !c.charged);
        EXPECT_EQ(stars().getLightningVideoRewardUses(), c.videoUsesAfter);
        // Checked in the mediator and in the row, because a reset held in memory alone would come
        // back at the next start.
        EXPECT_EQ(player().lightningVideoRewardUses, c.videoUsesAfter);
        EXPECT_EQ(player().lightningCounter, static_cast<double>(c.chargeTime));
        EXPECT_EQ(journalCount("requestRewardVideo") > 0, c.asked);
        if (!c.charged) {
            EXPECT_TRUE(countdownNear(c.chargeTime)) << countdown();
        }
    }
}

TEST_F(ThunderboltTest, a_video_recharges_at_once_a_second_one_too_and_a_third_is_refused_until_the_countdown_ends) {
    storeThunderbolt(kWall + 5000, 0);
    launchAt(kWall);
    typeOn(0);
    // Each round needs an uncharged thunderbolt and an unsolved character. Its redeem provides the
    // first for the next round, and typeNextOn moves to column 1, then 2, for the second.
    for (int recharge = 1; recharge <= 2; ++recharge) {
        SCOPED_TRACE(recharge);
        openPanel();
        ASSERT_FALSE(stars().isCharged());
        ASSERT_TRUE(panel().timeRecharging->isVideoRewardButtonShown());
        EXPECT_EQ(panel().timeRecharging->useLabel->getText(),
                  brellmoor::Assets::getInstance().getText("th_watch_ad_and"));
        watchVideo();
        EXPECT_EQ(journalCount("playRewardVideo"), recharge);
        EXPECT_TRUE(stars().isCharged()) << "recharged at once";
        EXPECT_TRUE(panel().thunderboltReady->visible());
        EXPECT_EQ(player().lightningVideoRewardUses, recharge);
        // The stored time from before the recharge, still in place although the thunderbolt is
        // charged. The redeem must then move it on: in round 1 from kWall + 5000 to a day after
        // the redeem.
        const double chargeBefore = player().lightningCounter;
        EXPECT_GT(chargeBefore, 0) << "the recharge is held in memory only";
        tapPanel("redeem");
        runThroughTheWin();
        EXPECT_GT(player().lightningCounter, chargeBefore) << "stored with the win";
        typeNextOn(recharge);
    }
    openPanel();
    EXPECT_FALSE(panel().timeRecharging->isVideoRewardButtonShown()) << "no third video this cycle";
    EXPECT_EQ(panel().timeRecharging->useLabel->getText(),
              brellmoor::Assets::getInstance().getText("th_wait_until_is"));
    EXPECT_EQ(panel().timeRecharging->nowLabel->getText(),
              engine::UnicodeCase::toUpper(brellmoor::Assets::getInstance().getText("th_recharged")));
    EXPECT_EQ(panel().timeRecharging->videoReward->getState(), 1);
    screenshot("thunderbolt_recharging_no_video");
    // The lightbox has been shown before, so its count is remembered and must stay the same; a tap
    // on the button without a video may not block the input.
    const int shows = count(SignalsManager::ON_LIGHTBOX_SHOW);
    tapPanel("lightning_video_reward_button");
    driver_->advance(4);
    EXPECT_EQ(count(SignalsManager::ON_LIGHTBOX_SHOW), shows);
    EXPECT_EQ(journalCount("playRewardVideo"), 2);

    // The end of the countdown starts a new cycle with two videos.
    tapPanel("closeStars");
    // One second past the stored charge time, so the next tick ends the countdown and puts the
    // uses back from 2 to 0.
    setWallClock(static_cast<std::int64_t>(player().lightningCounter) + 1);
    driver_->advance(1.2);
    EXPECT_TRUE(stars().isCharged());
    EXPECT_EQ(player().lightningVideoRewardUses, 0);
}

TEST_F(ThunderboltTest, a_video_recharge_is_held_in_memory_only_so_a_restart_shows_the_countdown_again) {
    storeThunderbolt(kWall + 5000, 0);
    launchAt(kWall);
    typeOn(0);
    openPanel();
    watchVideo();
    ASSERT_TRUE(stars().isCharged());
    // The use of the video is stored at once but the recharge is not, so after the restart the
    // countdown returns with one of the two videos spent.
    quit();
    launchAt(kWall + 60);
    EXPECT_FALSE(stars().isCharged());
    EXPECT_TRUE(stars().isCountingDown());
    // The old charge time is unchanged: at kWall + 60 there are 4940 s left.
    EXPECT_EQ(stars().chargeTime(), kWall + 5000);
    EXPECT_EQ(stars().getLightningVideoRewardUses(), 1);
    EXPECT_TRUE(countdownNear(kWall + 5000)) << countdown();
}

TEST_F(ThunderboltTest, a_video_ended_without_its_reward_never_leaves_the_input_blocked) {
    struct Case {
        const char* result;
    };
    const std::vector<Case> cases = {{"failed"}, {"noReward"}, {"dismissed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        freshFolder();
        storeThunderbolt(kWall + 5000, 0);
        // Written after the folder was emptied and the save made, so it is there for the launch
        // that follows. For the first case the text is {"videoResult": "failed"}.
        writeServices(std::string(R"({"videoResult": ")") + c.result + "\"}");
        launchAt(kWall);
        typeOn(0);
        openPanel();
        // The flag set by the start's availability answer, whatever the play will find.
        ASSERT_TRUE(Constants::isVideoRewardCached);
        ASSERT_TRUE(panel().timeRecharging->isVideoRewardButtonShown());
        tapPanel("lightning_video_reward_button");
        EXPECT_TRUE(lightboxUp());
        driver_->advance(5);
        // The heart of the test: whichever way the video ends, the lightbox must come down by
        // itself, since it takes all taps while it is up.
        EXPECT_FALSE(lightboxUp());
        EXPECT_FALSE(stars().isCharged());
        EXPECT_EQ(player().lightningVideoRewardUses, 0);
        tapPanel("closeStars");
        EXPECT_EQ(count(SignalsManager::ON_STARS_PANEL_CLOSE), 1) << "the close button is reached again";
        EXPECT_FALSE(panel().isShown());
    }
}

TEST_F(ThunderboltTest, the_panel_takes_every_tap_the_back_key_closes_it_and_a_language_change_redraws_it) {
    launchAt(kWall);
    typeOn(1, 1);
    openPanel();
    EXPECT_TRUE(tapKey("A"));
    EXPECT_EQ(count(SignalsManager::ON_KEYBOARD_PRESSED), 0) << "the veil lies over the keyboard";
    // Column 1 of row 1 is #7: the five tiles of row 0 come first, then two of this row.
    EXPECT_EQ(panel().thunderboltReady->numberCharacterLabel->getText(), "#7");

    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CLICK_NEW_LANG, brellmoor::Payload{{"lang", "es"}});
    driver_->advanceFrames(1);
    const auto& assets = brellmoor::Assets::getInstance();
    EXPECT_EQ(panel().thunderboltReady->useLabel->getText(), assets.getText("th_use_thunderbolt"));
    EXPECT_EQ(panel().explanationLabel->getText(), assets.getText("th_trouble"));
    // The same word after the switch to Spanish: this label is not among the translated ones. The
    // number below must survive the redraw, as no new opening sets it again.
    EXPECT_EQ(panel().thunderboltLabel->getText(), "THUNDERBOLT");
    EXPECT_EQ(panel().thunderboltReady->numberCharacterLabel->getText(), "#7");

    // The first press is spent on the panel and leaves the play screen in its state; the second,
    // with the panel gone, goes to the game as the ordinary back signal.
    back();
    EXPECT_FALSE(panel().isShown());
    EXPECT_EQ(count(SignalsManager::ON_STARS_PANEL_CLOSE), 1);
    EXPECT_EQ(heard(SignalsManager::ON_SOUND_TRIGGEDED).back(), Constants::SOUND_CANCEL);
    EXPECT_EQ(mediator().getState(), Constants::ZOOMED_IN_CHARACTER) << "the play screen stays";
    back();
    EXPECT_EQ(count(SignalsManager::ON_ANDROID_BACK_BUTTON), 1);
}

TEST_F(ThunderboltTest, an_app_killed_while_the_name_is_written_keeps_its_thunderbolt_and_its_character_unsolved) {
    // The kill has to hit a process of its own, or it would end the test run. The child works on
    // this test's folder, so the save it leaves is the one launched below.
    const std::string last =
        ChildCase::run("ThunderboltTest.one_redeem_killed_while_the_name_is_written", {{"folder", folder_.string()}});
    // Makes sure that the child got as far as the redeem; a child that failed earlier would leave
    // an untouched save and the checks below would pass for nothing.
    ASSERT_EQ(last, "redeemed");
    launchAt(kWall + 60);
    EXPECT_TRUE(stars().isCharged()) << "the thunderbolt is still there";
    EXPECT_EQ(character(1).state, Constants::ACTIVE);
    EXPECT_EQ(player().golds, 0);
    EXPECT_EQ(player().punctuation, 0);
    // The new charge time would be a day ahead; a stored value not in the future shows that it was
    // never written, which is why the thunderbolt is still charged.
    EXPECT_LE(player().lightningCounter, static_cast<double>(kWall + 60));
}

// The redeem of the test above, run only as its child, on the save folder it is given.
TEST_F(ThunderboltTest, one_redeem_killed_while_the_name_is_written) {
    if (!ChildCase::isChild())
        GTEST_SKIP() << "runs only as a child of "
                        "an_app_killed_while_the_name_is_written_keeps_its_thunderbolt_and_its_character_unsolved";
    // Before the launch, so that the app opens the parent's save and not the folder this test was
    // given.
    folder_ = ChildCase::value("folder");
    launchAt(kWall);
    typeOn(0);
    openPanel();
    tapPanel("redeem");
    driver_->advance(1.0);  // the first letters are written; the win is not booked yet
    // Reported before the kill, since nothing runs after it. SIGKILL cannot be caught, so no
    // destructor or teardown closes the app and the save stays as it was at that moment.
    ChildCase::report(count(SignalsManager::ON_REDEEM) == 1 ? "redeemed" : "no redeem");
    raise(SIGKILL);
}

}  // namespace
