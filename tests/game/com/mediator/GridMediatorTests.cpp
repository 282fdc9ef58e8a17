// The play screen end to end on the game's own bundle: a level opened as the levels screen opens
// it, real taps on the grid, the arrows and swipes along the strip, the typing mode and the back
// steps, the triggers the screen refuses, with snapshots of each screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "engine/events/KeyCode.hpp"
#include "engine/text/UnicodeCase.hpp"
#include "src/com/components/configuration/Config.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/hangletters/WordCalculator.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/navigator/Navigator.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/user/User.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/HangmanPlayModel.hpp"
#include "src/com/models/XMLDataModel.hpp"
#include "src/com/views/MainView.hpp"
#include "src/com/views/elements/MenuView.hpp"
#include "tests/game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

// Drives the play screen by taps and swipes and reads the result from the mediator, the view and
// the signals heard. TypingModeTest below builds on it.
class GridMediatorTest : public testsupport::PlayScreenFixture {
protected:
    // Column and row count from 0 while characters count from 1, so a tile holds character row * 5
    // + column + 1: (2, 1) is 8 and (4, 4) is 25. The frame after the tap lets the screen act on
    // it before the caller looks at the state.
    void tapTile(int column, int row) {
        const auto centre = tileCentre(column, row);
        driver_->tap(centre.x, centre.y);
        driver_->advanceFrames(1);
    }
    int soundsHeard(const std::string& id) const {
        auto ids = heard(SignalsManager::ON_SOUND_TRIGGEDED);
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // Marks a stored character solved before its level's grid is first built.
    void solve(int level, int place, int tries) {
        // Call it after launchToHome and before openLevel: the rows take their marks from the
        // stored state when they are built. The record is read, changed and written back, so its
        // other fields keep their values. Level and place count from 1.
        auto& xml = brellmoor::XMLDataModel::getInstance();
        const std::string id = xml.getCharacterLabelFromNum(level, place).value_or("");
        auto& db = brellmoor::TWDataBase::getInstance();
        auto character = db.getPersonajeInfo(id, xml.getCharacterVersion(level, place));
        character.state = Constants::COMPLETED;
        character.tries = tries;
        db.updatePersonaje(character);
    }
};

TEST_F(GridMediatorTest, a_level_opens_on_its_grid_with_its_title_before_the_section_changes) {
    ASSERT_TRUE(launchToHome());
    openLevel("LEVEL1");
    EXPECT_EQ(mediator().getState(), Constants::GRID_STATE);
    EXPECT_EQ(mediator().getCurrentGrid(), 1);
    EXPECT_EQ(brellmoor::User::getInstance().currentGridNum, 1);
    // ON_CHARACTERS_LEFT, sent while the level opens, comes before the section request for GRID.
    std::vector<std::string> order;
    // Launching asks for other sections too, so navigation requests are kept only when they name
    // GRID.
    for (const auto& h : heard_)
        if (h.id == SignalsManager::ON_LEVEL_CLICKED || h.id == SignalsManager::ON_CHARACTERS_LEFT ||
            (h.id == SignalsManager::ON_NAVIGATION_REQUESTED && h.payloadId == Constants::GRID))
            order.push_back(h.id);
    EXPECT_EQ(order, (std::vector<std::string>{SignalsManager::ON_LEVEL_CLICKED, SignalsManager::ON_CHARACTERS_LEFT,
                                               SignalsManager::ON_NAVIGATION_REQUESTED}));
    // The grid stands in the middle of the 720 px stage: a row is 618 px wide, and (720 - 618) / 2
    // = 51.
    EXPECT_EQ(view().xIni, 51);
    EXPECT_EQ(view().yHolderInitial, 283);
    auto* level = view().getHolderGrid(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->numChildren(), 5);
    // A row is 138 px high and 4 px lie between two rows, which makes steps of 142.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(level->getChildAt(k)->y(), 142 * k);
    EXPECT_EQ(view().holder->x(), 51);
    EXPECT_EQ(view().holder->y(), 283);
    screenshot("grid_level1");
    // One tap of the top bar's back button is one step: the levels screen, which hears the tap
    // before the play screen, stays where the play screen sends the player.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_BUTTON_CLICKED,
                                                 brellmoor::Payload{{"id", "back_button"}});
    driver_->advanceFrames(2);
    EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::LEVELS);
}

TEST_F(GridMediatorTest, tile_pick_zoom_strip_moves_to_both_ends_and_back_steps_to_levels) {
    ASSERT_TRUE(launchToHome());
    std::string lastTitle;
    // Its address serves as the callback's owner; the value is not used.
    int owner = 0;
    SignalsManager::getInstance().addCallback(
        SignalsManager::ON_NEW_SECTION_TITLE, &owner, "title",
        [&](const brellmoor::Payload* p) { lastTitle = p ? p->text("label") : ""; });
    openLevel("LEVEL1");
    tapTile(2, 1);
    // The character and the title change at the tap itself, while the zoom still has to run.
    EXPECT_EQ(mediator().getState(), Constants::TWEENING_STATE);
    EXPECT_EQ(mediator().getCurrentCharacter(), 8);
    EXPECT_EQ(lastTitle, "#8");
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    auto* level = view().getHolderGrid(1);
    // The tile zoom's end: zoom 5, holder at (xZoomIn, yZoomIn); then the strip centres character 8.
    EXPECT_EQ(level->scaleX(), 5);
    EXPECT_EQ(view().holder->x(), 0);
    EXPECT_EQ(view().holder->y(), 299);
    // Tiles are 126 px apart, 630 px at zoom 5, and the strip puts all 25 characters in one line.
    // Character 1 is centred at x = 75, so character 8 needs 75 - 7 * 630 = -4335.
    EXPECT_EQ(level->x(), -4335);
    EXPECT_EQ(level->y(), 0);
    // The zoom ends on the tile's place in the grid, before the rows become one strip: column 2
    // gives 75 - 2 * 630 = -1185, and row 1 gives -142 * 5 = -710. The zoom back to the grid needs
    // such a pair to start from.
    EXPECT_EQ(*mediator().zapper().correctionX, -1185);  // the end of the tile zoom, saved
    EXPECT_EQ(*mediator().zapper().correctionY, -710);
    // Only the current character's row stays visible; the mask is the grid box.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(level->getChildAt(k)->visible(), k == 1) << k;
    EXPECT_EQ(view().getMaskara()->x(), 51);
    EXPECT_EQ(view().getMaskara()->y(), 283);
    driver_->advance(0.6);
    EXPECT_TRUE(view().prevButton->visible());
    EXPECT_TRUE(view().nextButton->visible());
    screenshot("grid_zoomed_character");

    // The arrows, then swipes to each end of the strip.
    ASSERT_TRUE(driver_->tapNamed("nextButton"));
    // The number moves with the press; the slide that follows only brings the strip after it.
    EXPECT_EQ(mediator().getCurrentCharacter(), 9);
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    // Lets the guard between two arrow presses run out; a press too soon after the last one is
    // dropped.
    driver_->advance(0.3);
    ASSERT_TRUE(driver_->tapNamed("prevButton"));
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    EXPECT_EQ(mediator().getCurrentCharacter(), 8);
    while (mediator().getCurrentCharacter() < 25) {
        const int before = mediator().getCurrentCharacter();
        driver_->advance(0.3);
        swipe(-12);
        // A swipe that moved nothing ends the test here; otherwise the loop would wait for
        // character 25 without end.
        ASSERT_EQ(mediator().getCurrentCharacter(), before + 1);
        ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    }
    // Character 25 is 24 steps from the first: 75 - 24 * 630 = -15045.
    EXPECT_EQ(level->x(), -15045);
    // The arrow may be hidden or still fading out, so either one passes; what must not be is an
    // arrow shown at full strength at the end of the strip.
    EXPECT_FALSE(view().nextButton->visible() && view().nextButton->alpha() > 0.99);
    // The swipes so far have made their own clicks, so the count is taken now and compared after
    // the refused swipe.
    const int clicks = soundsHeard(Constants::SOUND_CLICK_1);
    driver_->advance(0.3);
    swipe(-12);  // past the last character: nothing moves, no sound
    EXPECT_EQ(mediator().getCurrentCharacter(), 25);
    EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);
    EXPECT_EQ(soundsHeard(Constants::SOUND_CLICK_1), clicks);
    while (mediator().getCurrentCharacter() > 1) {
        driver_->advance(0.3);
        swipe(12);
        ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    }
    // A tile is 114 px wide, 570 px at zoom 5, and (720 - 570) / 2 = 75 centres the first one.
    EXPECT_EQ(level->x(), 75);

    // Back to the grid: the zoom back starts from the place the last move remembered.
    back();
    EXPECT_EQ(mediator().getState(), Constants::TWEENING_STATE);
    // The other rows were hidden on the character and must be back as soon as the zoom out begins,
    // or the grid would come into view with one row.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(level->getChildAt(k)->visible()) << k;
    ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
    EXPECT_EQ(level->scaleX(), 1);
    EXPECT_EQ(level->x(), 0);
    EXPECT_EQ(view().holder->x(), 51);
    back();
    driver_->advanceFrames(2);
    EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::LEVELS);
    // Leaving for the levels screen does not touch the play state, so the next level opened starts
    // from the grid.
    EXPECT_EQ(mediator().getState(), Constants::GRID_STATE);
}

TEST_F(GridMediatorTest, at_720_pixels_wide_six_pixels_a_frame_is_a_tap_and_seven_a_swipe) {
    ASSERT_TRUE(launchToHome());
    openLevel("LEVEL1");
    // The limit itself counts as a swipe: 7 px a frame moves the strip and 6 px is taken as a tap.
    EXPECT_EQ(mediator().getMinSpeed(), 7);
    tapTile(0, 0);
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    driver_->advance(0.6);
    swipe(-7);
    EXPECT_EQ(mediator().getCurrentCharacter(), 2);
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    driver_->advance(0.3);
    swipe(-6);  // a tap: the typing mode opens
    EXPECT_EQ(mediator().getCurrentCharacter(), 2);
    EXPECT_EQ(mediator().getState(), Constants::TWEENING_STATE);
    ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
}

TEST_F(GridMediatorTest, the_typing_mode_zooms_to_two_and_the_back_key_returns_to_the_character_at_once) {
    ASSERT_TRUE(launchToHome());
    openLevel("LEVEL1");
    tapTile(1, 0);
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    driver_->advance(0.6);
    tapCharacter();
    EXPECT_EQ(mediator().getState(), Constants::TWEENING_STATE);
    ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
    auto* level = view().getHolderGrid(1);
    EXPECT_EQ(level->scaleX(), 2);
    // Column 1 at zoom 2 starts 2 * 126 = 252 px into the row. The tile is then 228 px wide, so
    // its left edge belongs at 360 - 114 = 246, and the level at 246 - 252 = -6.
    EXPECT_EQ(level->x(), 2 * -126 + 360 - 114);
    EXPECT_EQ(level->y(), -28 * 4);
    EXPECT_TRUE(view().isKeyboardShow);
    driver_->advance(0.3);
    const auto& typing = mediator().typingBox;
    // While typing, the mask changes from the grid box to the typing box, which narrows the view
    // to the part above the slots.
    EXPECT_EQ(view().getMaskara()->x(), typing.x);
    EXPECT_EQ(view().getMaskara()->width(), typing.w);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(level->getChildAt(k)->visible(), k == 0) << k;
    back();
    // Unlike the step from a character to the grid, this one has no tweening state: the state is
    // the character's at once while the zoom back to 5 runs on. Code that needs the zoom's end has
    // to look at isTransitionCompleted.
    EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(level->getChildAt(k)->visible()) << k;
    driver_->advance(0.6);
    EXPECT_EQ(level->scaleX(), 5);
    EXPECT_FALSE(view().isKeyboardShow);
    EXPECT_EQ(view().getMaskara()->y(), mediator().loweredGridBox.y);
}

TEST_F(GridMediatorTest, solved_tiles_are_marked_and_open_no_typing_mode) {
    ASSERT_TRUE(launchToHome());
    // Places 3 and 4 sit in columns 2 and 3 of the first row. The tries differ so that both kinds
    // of mark can be told apart.
    solve(1, 3, -1);
    solve(1, 4, 2);
    openLevel("LEVEL1");
    auto* row = dynamic_cast<brellmoor::Row*>(view().getHolderGrid(1)->getChildAt(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->prizesHolder->numChildren(), 2);
    // The tile of place 3 starts at 2 * 126 = 252.
    EXPECT_EQ(row->prizesHolder->getChildAt(0)->x(), 252);
    EXPECT_EQ(row->prizesHolder->getChildAt(0)->y(), 0);
    ASSERT_EQ(row->trophiesHolder->numChildren(), 1);
    // At 252 + 9 the trophy lies 9 px inside the tile of place 3, the one stored with tries -1.
    // The character stored with 2 tries has its prize mark and no trophy.
    EXPECT_EQ(row->trophiesHolder->getChildAt(0)->x(), 261);
    EXPECT_EQ(row->trophiesHolder->getChildAt(0)->y(), 9);
    // Five tiles make 4 * 126 + 114 = 618. The bounds of a row include its children, so a mark
    // reaching out of its tile would show up here.
    EXPECT_EQ(row->width(), 618);
    EXPECT_EQ(row->height(), 138);
    for (int column : {2, 3}) {
        tapTile(column, 0);
        ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
        driver_->advance(0.6);
        tapCharacter();
        // On an unsolved character this tap would start the typing zoom and the state would be
        // tweening.
        EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE) << column;
        EXPECT_FALSE(view().isKeyboardShow) << column;
        back();
        ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
    }
}

TEST_F(GridMediatorTest, the_arrow_guard_counts_a_refused_press) {
    ASSERT_TRUE(launchToHome());
    openLevel("LEVEL1");
    tapTile(4, 4);
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    driver_->advance(0.6);
    auto& bus = SignalsManager::getInstance();
    // Sent on the bus because on character 25 the next arrow is not there to be tapped. The press
    // leads nowhere, yet it starts the guard.
    bus.dispatchSignal(SignalsManager::ON_CHARACTER_ARROW_CLICKED, brellmoor::Payload{{"id", "nextButton"}});
    driver_->advance(0.2);
    // Only 0.2 s after the first press, so the guard drops it although character 24 is free to go
    // to.
    bus.dispatchSignal(SignalsManager::ON_CHARACTER_ARROW_CLICKED, brellmoor::Payload{{"id", "prevButton"}});
    EXPECT_EQ(mediator().getCurrentCharacter(), 25);
    driver_->advance(0.06);
    // Now 0.26 s after the first press and 0.06 s after the second. It passes, so the guard runs
    // from the first press and is not started again by the one it dropped.
    bus.dispatchSignal(SignalsManager::ON_CHARACTER_ARROW_CLICKED, brellmoor::Payload{{"id", "prevButton"}});
    EXPECT_EQ(mediator().getCurrentCharacter(), 24);
}

// Triggers the play screen must refuse: each leaves the play state, the sounds and the title as
// they were. The last case is a race a quick player can hit: back from typing, an arrow while the
// character zooms back out, and a tap on the character before the slide has ended; the slide must
// still end and report it, and the tap must not open the typing mode over it.
TEST_F(GridMediatorTest, refused_triggers_leave_state_sounds_and_title_unchanged) {
    // The loop below runs before, notes the state, sounds and titles, runs trigger, compares them,
    // and then runs after. Checks that need time to pass or a further step belong in after, since
    // they would disturb the comparison.
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> trigger;
        std::function<void()> after;
    };
    // A failed ASSERT in a lambda leaves just the lambda, so the loop looks at HasFatalFailure
    // once before has returned.
    auto zoomedOn = [this](int column, int row) {
        tapTile(column, row);
        ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
        driver_->advance(0.6);
    };
    const std::vector<Case> cases = {
        {"a release on the grid's first pixel column", [] {},
         [&] {
             const double y = tileCentre(0, 0).y;
             // Offset 0 from the grid's left edge belongs to no column; offset 1 is the first that
             // picks one, as after shows with a second tap one pixel further right.
             driver_->tap(view().xIni + view().xParent, y);
             driver_->advanceFrames(1);
         },
         [&] {
             EXPECT_EQ(count(SignalsManager::ON_GRID_CLICKED), 1) << "the release reached the row";
             // 0 means that no character has been picked since the launch.
             EXPECT_EQ(mediator().getCurrentCharacter(), 0) << "nothing was picked";
             const double y = tileCentre(0, 0).y;
             driver_->tap(view().xIni + view().xParent + 1, y);  // the next pixel picks the first column
             driver_->advanceFrames(1);
             EXPECT_EQ(mediator().getCurrentCharacter(), 1);
         }},
        {"a back step while the tile zooms in", [&] { tapTile(2, 1); }, [&] { back(); }, [] {}},
        {"a back step while the typing zoom runs",
         [&] {
             zoomedOn(2, 1);
             tapCharacter();
         },
         [&] { back(); }, [] {}},
        {"a back step while the character zooms back out from typing",
         [&] {
             zoomedOn(2, 1);
             tapCharacter();
             ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
             driver_->advance(0.6);
             back();
             // The state already says character at this point, so the running transition is the
             // one thing that can hold the next back step off.
             ASSERT_FALSE(view().isTransitionCompleted);
         },
         [&] { back(); },
         [&] {
             driver_->advance(0.6);
             // Had the second step been taken, the character would have been left for the grid.
             EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE) << "still on the character, not the grid";
         }},
        {"a back step while the grid zooms out",
         [&] {
             zoomedOn(2, 1);
             back();
         },
         [&] { back(); },
         [&] {
             ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
             // A step taken during the zoom out would have gone on from the grid to the levels
             // screen.
             EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::GRID);
         }},
        {"\"prev\" (a swipe right) on character 1", [&] { zoomedOn(0, 0); }, [&] { swipe(12); }, [] {}},
        {"\"next\" (a swipe left) on character 25", [&] { zoomedOn(4, 4); }, [&] { swipe(-12); }, [] {}},
        {"an arrow while the strip slides",
         [&] {
             zoomedOn(2, 1);
             ASSERT_TRUE(driver_->tapNamed("nextButton"));
             driver_->advance(0.3);  // past the arrow guard, before the slide's end
         },
         [&] { ASSERT_TRUE(driver_->tapNamed("nextButton")); },
         [&] {
             driver_->advance(0.6);
             // One press was taken and one refused: 8 becomes 9 and not 10.
             EXPECT_EQ(mediator().getCurrentCharacter(), 9);
         }},
        {"a tap on the character while the strip slides after the zoom back from typing",
         [&] {
             zoomedOn(2, 1);
             tapCharacter();
             ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
             driver_->advance(0.6);
             back();
             // Short enough for the arrow to arrive while the character is still zooming back from
             // 2 to 5.
             driver_->advance(0.1);
             ASSERT_TRUE(driver_->tapNamed("nextButton"));
             ASSERT_EQ(mediator().getCurrentCharacter(), 9);
             // Drops the signals of the earlier zooms and moves, so that the wait and the count
             // below refer to this zoom and this slide.
             heard_.clear();
             ASSERT_TRUE(runUntil(SignalsManager::ON_GRID_ZOOM_CHANGED, 1));
             // Sets the scene for the race: the zoom has reported its end and the slide has not,
             // so a tap now falls between the two.
             ASSERT_EQ(count(SignalsManager::ON_GRID_MOVED), 0) << "the slide still runs";
         },
         [&] { tapCharacter(); },
         [&] {
             ASSERT_TRUE(runUntil(SignalsManager::ON_GRID_MOVED, 1)) << "the slide ends and says so";
             driver_->advanceFrames(1);
             EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);
             EXPECT_FALSE(view().isKeyboardShow);
             const double onNine = view().getHolderGrid(1)->x();
             // One step of 630 px on from character 8, which is 75 - 8 * 630 = -4965.
             EXPECT_EQ(onNine, -4335 - 630) << "the strip stands on character 9";
             // Typing on it and stepping back returns to the same character.
             tapCharacter();
             ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
             driver_->advance(0.6);
             back();
             driver_->advance(0.6);
             // The way back from typing has to use the place on the strip that the slide reached;
             // an older one would show character 8 under the title #9.
             EXPECT_EQ(view().getHolderGrid(1)->x(), onNine);
             EXPECT_EQ(brellmoor::MainView::getInstance().menuView->title()->getText(), "#9");
             EXPECT_EQ(mediator().getCurrentCharacter(), 9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an app of its own, so a state left by one cannot help or hinder the next.
        quit();
        ASSERT_TRUE(launchToHome());
        openLevel("LEVEL1");
        c.before();
        // Without its starting point a case would compare the wrong things, so the whole test
        // stops here.
        if (HasFatalFailure()) return;
        // Taken after before, as its taps change the state and the title and make sounds of their
        // own.
        const std::string state = mediator().getState();
        const auto sounds = heard(SignalsManager::ON_SOUND_TRIGGEDED);
        const auto titles = heard(SignalsManager::ON_NEW_SECTION_TITLE).size();
        const std::string title = brellmoor::MainView::getInstance().menuView->title()->getText();
        c.trigger();
        EXPECT_EQ(mediator().getState(), state);
        EXPECT_EQ(heard(SignalsManager::ON_SOUND_TRIGGEDED), sounds);
        EXPECT_EQ(heard(SignalsManager::ON_NEW_SECTION_TITLE).size(), titles);
        EXPECT_EQ(brellmoor::MainView::getInstance().menuView->title()->getText(), title);
        c.after();
    }
}

// A play screen's mediator that goes takes every hearer it put on the bus with it: none is left
// to call into the freed object.
TEST_F(GridMediatorTest, a_play_screen_mediator_that_goes_leaves_no_hearer_on_the_bus) {
    ASSERT_TRUE(launchToHome());
    auto& bus = SignalsManager::getInstance();
    // A count per signal id, over the bus's full list of ids, so a hearer left on a signal nobody
    // thought of is found too.
    auto hearers = [&bus] {
        std::map<std::string, std::size_t> count;
        for (const auto& id : SignalsManager::signalIds()) count[id] = bus.callbackCount(id);
        return count;
    };
    const auto before = hearers();
    // A second mediator on the same view, beside the one the game is using. The first stays on the
    // bus throughout, which is why counts are compared and not expected to be zero.
    auto another = std::make_unique<brellmoor::GridMediator>(&view());
    const auto hearing = hearers();
    // Three samples show that the new mediator did register; without them the comparison after it
    // has gone could pass for one that never listened.
    for (const auto& id : {SignalsManager::ON_GRID_CLICKED, SignalsManager::ON_REDEEM, SignalsManager::ON_VIEW_LOAD})
        EXPECT_EQ(hearing.at(id), before.at(id) + 1) << id;
    another.reset();
    const auto after = hearers();
    for (const auto& [id, count] : before) EXPECT_EQ(after.at(id), count) << id << " still holds a hearer of it";
}

// Where a name of the game stands.
struct NameInLevel {
    // Level and place count from 1, so the zeros stand for a name not found yet.
    int level = 0;
    int place = 0;
    std::string label;
};

// The name of the names language in use with the most slot rows, then with a special character
// for the cursor to pass over, then with the most slots.
NameInLevel widestName() {
    auto& xml = brellmoor::XMLDataModel::getInstance();
    NameInLevel best;
    // Tuples compare from left to right: a name on two rows beats a longer one on a single row,
    // and the number of slots decides only between names equal in rows and special characters.
    auto rank = [](const std::string& label) {
        const auto slots = brellmoor::WordCalculator::slotCharacters(label);
        const auto rows =
            brellmoor::WordCalculator::getCalculation(label, Constants::MAX_LETTERS_PER_ROW).wordsPerRowArray.size();
        const bool special = std::any_of(slots.begin(), slots.end(), brellmoor::Config::isSpecialLetter);
        return std::make_tuple(rows, special, slots.size());
    };
    for (int level = 1; level <= 9; ++level) {
        for (int place = 1; place <= 25; ++place) {
            const std::string label = xml.getLabel(xml.getCharacterLabelFromNum(level, place).value_or(""));
            // The first name is taken without a comparison. After it, strictly greater keeps the
            // earliest of several names with the same rank.
            if (best.label.empty() || rank(label) > rank(best.label)) best = {level, place, label};
        }
    }
    return best;
}

// The slot the cursor starts on for a name.
int HangmanPlayModelStart(const std::string& label) { return brellmoor::HangmanPlayModel::firstTypedPosition(label); }

// The slot the cursor reaches from `at` stepping `step` over special characters.
int expectedCursor(const std::vector<std::string>& slots, int at, int step) {
    // With no slots the loop is not entered, so nothing is divided by zero and the cursor stays.
    const int n = static_cast<int>(slots.size());
    for (int i = 1; i <= n; ++i) {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // remainder: from slot 0 of 5 a step back gives -1, then 4. At i = n the search is back at
        // its start, so a name with a single typed slot keeps its cursor.
        const int next = ((at + step * i) % n + n) % n;
        if (!brellmoor::Config::isSpecialLetter(slots[static_cast<std::size_t>(next)])) return next;
    }
    return at;
}

// openTypingOn and typeName here hide the inherited functions of the same names. This openTypingOn
// takes a level and a place counted from 1 and opens the level itself.
class TypingModeTest : public GridMediatorTest {
protected:
    // Opens the typing mode on the character at `place` of `level`.
    void openTypingOn(int level, int place) {
        openLevel("LEVEL" + std::to_string(level));
        // Place 8 gives column 7 % 5 = 2 and row 7 / 5 = 1.
        tapTile((place - 1) % 5, (place - 1) / 5);
        ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
        driver_->advance(0.6);
        tapCharacter();
        ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
        driver_->advance(0.6);
    }
    // Types the name with taps on the keys shown, slot by slot from the cursor's start.
    void typeName(const std::string& label) {
        for (const auto& character : brellmoor::WordCalculator::slotCharacters(label)) {
            // The cursor passes over special characters by itself, so there is no key to tap for
            // them. The taps match the slots only when the cursor stands at its start.
            if (brellmoor::Config::isSpecialLetter(character)) continue;
            ASSERT_TRUE(tapKey(character)) << "no key shows '" << character << "' of " << label;
        }
    }
    // Both this and answer() are put in lower case, so the case of the keys does not matter to the
    // comparison.
    std::string typed() const { return engine::UnicodeCase::toLower(view().getUserInput()); }
    std::string answer(const std::string& label) const {
        std::string out;
        // Joined from the slots and not taken from the label, so it is cut in the same way as the
        // letters the player fills in.
        for (const auto& c : brellmoor::WordCalculator::slotCharacters(label)) out += c;
        return engine::UnicodeCase::toLower(out);
    }
    // Nothing of the typing mode stands off the stage or over another part of it.
    void expectLaidOut() {
        const auto& stage = driver_->stage();
        brellmoor::Keyboard& keyboard = *view().keyboard;
        // The bounds of the layout in use, in stage coordinates: these are the keys the player
        // sees, whatever the other layouts of the keyboard measure.
        const engine::Rect keys = keyboard.getLayout(keyboard.getCurrentLayout())->getBounds(&stage);
        EXPECT_GE(keys.x, 0);
        EXPECT_LE(keys.x + keys.width, stage.stageWidth());
        EXPECT_LE(keys.y + keys.height, stage.stageHeight() + 0.5);
        const engine::Rect slots = view().hangLetters->getBounds(&stage);
        EXPECT_GE(slots.x, 0) << "slots run past the left edge";
        EXPECT_LE(slots.x + slots.width, stage.stageWidth()) << "slots run past the right edge";
        EXPECT_LE(slots.y + slots.height, keys.y) << "slots sit over the keyboard";
        // The character, seen through the mask: its art's last pixel row is clear, so the slots'
        // letters may reach into it.
        const engine::Rect mask = view().getMaskara()->getBounds(&stage);
        const auto& utils = brellmoor::Utils::getInstance();
        // The character ends at the mask's lower edge or at the end of its art at zoom 2,
        // whichever is higher on the stage, because the mask cuts off the rest.
        const double characterBottom =
            std::min(mask.y + mask.height, view().yZoomIn - 28 * utils.scale + 2 * utils.characterInfo.height);
        EXPECT_LE(characterBottom, slots.y + 2 * utils.characterScale) << "the character sits over the slots";
    }
};

TEST_F(TypingModeTest, a_name_typed_with_key_taps_the_cursor_arrows_and_a_names_language_change) {
    ASSERT_TRUE(launchToHome());
    // The name hardest to lay out and to step through, so that the checks below meet extra rows
    // and special characters where the names have them.
    const NameInLevel name = widestName();
    ASSERT_FALSE(name.label.empty());
    openTypingOn(name.level, name.place);
    EXPECT_TRUE(view().isKeyboardShow);
    EXPECT_EQ(view().keyboard->getCurrentLayout(), Constants::KEYBOARD_STANDARD);
    EXPECT_EQ(view().keyboard->checkButton->getID(), "keyboard_invalid_submit");
    expectLaidOut();

    // The cursor arrows pass over the special characters, both ways round the name.
    const auto slots = brellmoor::WordCalculator::slotCharacters(name.label);
    const int start = mediator().getCursor();
    EXPECT_FALSE(brellmoor::Config::isSpecialLetter(slots[static_cast<std::size_t>(start)]));
    // This is the layout in use before the names language changes. After that change another one
    // is shown, so the reference serves the arrow checks here and no later taps.
    auto& layout = *view().keyboard->getLayout(view().keyboard->getCurrentLayout());
    int at = start;
    // Each press moves at least one slot, so two more presses than there are slots take the cursor
    // past the end and round to the front again.
    for (std::size_t i = 0; i < slots.size() + 2; ++i) {
        ASSERT_TRUE(tapObject(*layout.getNextArrow()));
        at = expectedCursor(slots, at, 1);
        ASSERT_EQ(mediator().getCursor(), at) << i;
    }
    for (std::size_t i = 0; i < slots.size() + 2; ++i) {
        ASSERT_TRUE(tapObject(*layout.getPrevArrow()));
        at = expectedCursor(slots, at, -1);
        ASSERT_EQ(mediator().getCursor(), at) << i;
    }
    while (mediator().getCursor() != start) ASSERT_TRUE(tapObject(*layout.getNextArrow()));

    // The signal for filled slots must come from the typing that follows, not from anything heard
    // earlier.
    heard_.clear();
    typeName(name.label);
    EXPECT_EQ(typed(), answer(name.label));
    EXPECT_FALSE(heard(SignalsManager::ON_HANGLETTERS_FULLY_SETTED).empty());
    EXPECT_EQ(view().keyboard->checkButton->getID(), "keyboard_submit");
    screenshot("typing_name_en");
    // No English name of ours takes two rows at this size; a made-up one shows the two-row slots.
    const std::string twoRows = "Morgan le Fay of Avalon Island";
    // Put straight into the view: the mediator still holds the real character, so this name is for
    // the layout checks and the snapshot and is not typed with keys.
    view().setupLabel(twoRows, brellmoor::WordCalculator::getCalculation(twoRows, Constants::MAX_LETTERS_PER_ROW));
    ASSERT_EQ(
        brellmoor::WordCalculator::getCalculation(twoRows, Constants::MAX_LETTERS_PER_ROW).wordsPerRowArray.size(), 2u);
    for (int i = 0; i < 6; ++i) view().setLetter(i, std::string(1, "MORGAN"[i]));
    expectLaidOut();
    screenshot("typing_two_row_name_en");

    // The names language changes while typing: the Russian name, its keyboard, its slots.
    auto& lang = brellmoor::Lang::getInstance();
    while (lang.getRurureLang() != "ru") lang.nextHeroLang();
    // Time for the new keyboard to slide in; its resting place at the bottom of the stage is
    // checked below.
    driver_->advance(0.6);
    EXPECT_EQ(view().keyboard->getCurrentLayout(), Constants::KEYBOARD_RUSSIAN);
    EXPECT_EQ(view().keyboard->checkButton->getID(), "keyboard_invalid_submit");
    // The same character id now gives another name, as getLabel follows the names language. The
    // letters typed for the English name are gone, so the check button is dimmed again.
    const std::string russian = brellmoor::XMLDataModel::getInstance().getLabel(mediator().getCurrentCharacterID());
    EXPECT_NE(russian, name.label);
    EXPECT_EQ(view().hangLetters->getCurrentLabel(), russian);
    EXPECT_NEAR(view().keyboard->y(), driver_->stage().stageHeight() - view().keyboard->getHeight(), 0.5);
    expectLaidOut();
    typeName(russian);
    EXPECT_EQ(typed(), answer(russian));
    EXPECT_EQ(view().keyboard->checkButton->getID(), "keyboard_submit");
    screenshot("typing_name_ru");

    // An interface-language change while typing clears the letters typed; the name stays.
    const int cursorStart = HangmanPlayModelStart(russian);
    // The interface language and the names language are separate: the texts turn Spanish here
    // while the name and its slots stay Russian.
    SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_CLICK_NEW_LANG, brellmoor::Payload{{"lang", "es"}});
    driver_->advance(0.6);
    EXPECT_EQ(view().hangLetters->getCurrentLabel(), russian);
    EXPECT_EQ(mediator().getCursor(), cursorStart);
    EXPECT_EQ(view().keyboard->checkButton->getID(), "keyboard_invalid_submit");
    // Compared by length and not with an empty string, because the input may still hold characters
    // the player does not type.
    EXPECT_LT(brellmoor::WordCalculator::length(view().getUserInput()),
              brellmoor::WordCalculator::length(answer(russian)));

    // Back to the character, to the grid and to the levels screen.
    back();
    EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);
    driver_->advance(0.6);
    // The keyboard and the slots go with the zoom back, so they are looked at after it and not at
    // the moment of the back step.
    EXPECT_FALSE(view().keyboard->visible());
    EXPECT_FALSE(view().hangLetters->visible());
    back();
    ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
    back();
    driver_->advanceFrames(2);
    EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::LEVELS);
}

TEST_F(TypingModeTest, every_name_of_a_level_fits_the_stage_in_every_names_language_at_both_sizes) {
    // The layout is worked out from the stage's size at launch, so each size gets its own run of
    // the app, ended by the quit() at the foot of the loop.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{720, 1280}, {480, 800}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        ASSERT_TRUE(launchToHome(width, height));
        // Opened once for each size. After that the names are set on the view directly, which
        // spares opening 225 characters in turn for each language.
        openTypingOn(1, 1);
        auto& lang = brellmoor::Lang::getInstance();
        auto& xml = brellmoor::XMLDataModel::getInstance();
        for (const auto& code : brellmoor::Lang::namesLangs) {
            while (lang.getRurureLang() != code) lang.nextHeroLang();
            driver_->advance(0.6);
            for (int level = 1; level <= 9; ++level) {
                for (int place = 1; place <= 25; ++place) {
                    const std::string label = xml.getLabel(xml.getCharacterLabelFromNum(level, place).value_or(""));
                    // The label was read after the language change above, so it and its row
                    // calculation belong to the language whose keyboard is on screen.
                    view().setupLabel(label,
                                      brellmoor::WordCalculator::getCalculation(label, Constants::MAX_LETTERS_PER_ROW));
                    SCOPED_TRACE(code + " " + label);
                    expectLaidOut();
                    // expectLaidOut uses EXPECT checks, which are not fatal, so HasFailure is
                    // asked here. The first name that does not fit ends the test, and the trace
                    // gives its size, language and label.
                    if (HasFailure()) return;
                }
            }
        }
        quit();
    }
}

}  // namespace
