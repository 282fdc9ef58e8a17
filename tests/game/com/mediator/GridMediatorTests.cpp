// The play screen end to end on the game's own bundle: a level opened as the levels screen opens
// it, real taps on the grid, the arrows and swipes along the strip, the typing mode and the back
// steps, with snapshots of each screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "com/components/constants/Constants.hpp"
#include "com/components/database/TWDataBase.hpp"
#include "com/components/navigator/Navigator.hpp"
#include "com/components/signals/SignalsManager.hpp"
#include "com/components/user/User.hpp"
#include "com/models/XMLDataModel.hpp"
#include "events/KeyCode.hpp"
#include "game/support/PlayScreenFixture.hpp"

namespace {

using brellmoor::Constants;
using brellmoor::SignalsManager;

class GridMediatorTest : public testsupport::PlayScreenFixture {
protected:
    void tapTile(int column, int row) {
        const auto centre = tileCentre(column, row);
        driver_->tap(centre.x, centre.y);
        driver_->advanceFrames(1);
    }
    void back() {
        driver_->key(engine::KeyCode::BACK);
        driver_->advanceFrames(1);
    }
    int soundsHeard(const std::string& id) const {
        auto ids = heard(SignalsManager::ON_SOUND_TRIGGEDED);
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // Marks a stored character solved before its level's grid is first built.
    void solve(int level, int place, int tries) {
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
    launchToHome();
    openLevel("LEVEL1");
    EXPECT_EQ(mediator().getState(), Constants::GRID_STATE);
    EXPECT_EQ(mediator().getCurrentGrid(), 1);
    EXPECT_EQ(brellmoor::User::getInstance().currentGridNum, 1);
    // ON_CHARACTERS_LEFT, sent while the level opens, comes before the section request for GRID.
    std::vector<std::string> order;
    for (const auto& h : heard_)
        if (h.id == SignalsManager::ON_LEVEL_CLICKED || h.id == SignalsManager::ON_CHARACTERS_LEFT ||
            (h.id == SignalsManager::ON_NAVIGATION_REQUESTED && h.payloadId == Constants::GRID))
            order.push_back(h.id);
    EXPECT_EQ(order, (std::vector<std::string>{SignalsManager::ON_LEVEL_CLICKED, SignalsManager::ON_CHARACTERS_LEFT,
                                               SignalsManager::ON_NAVIGATION_REQUESTED}));
    EXPECT_EQ(view().xIni, 51);
    EXPECT_EQ(view().yHolderInitial, 283);
    auto* level = view().getHolderGrid(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->numChildren(), 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(level->getChildAt(k)->y(), 142 * k);
    EXPECT_EQ(view().holder->x(), 51);
    EXPECT_EQ(view().holder->y(), 283);
    screenshot("grid_level1");
}

TEST_F(GridMediatorTest, tile_pick_zoom_strip_moves_to_both_ends_and_back_steps_to_levels) {
    launchToHome();
    openLevel("LEVEL1");
    tapTile(2, 1);
    EXPECT_EQ(mediator().getState(), Constants::TWEENING_STATE);
    EXPECT_EQ(mediator().getCurrentCharacter(), 8);
    EXPECT_EQ(heard(SignalsManager::ON_NEW_SECTION_TITLE, "label").back(), "#8");
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    auto* level = view().getHolderGrid(1);
    // The tile zoom's end: zoom 5, holder at (xZoomIn, yZoomIn); then the strip centres character 8.
    EXPECT_EQ(level->scaleX(), 5);
    EXPECT_EQ(view().holder->x(), 0);
    EXPECT_EQ(view().holder->y(), 299);
    EXPECT_EQ(level->x(), -4335);
    EXPECT_EQ(level->y(), 0);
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
    EXPECT_EQ(mediator().getCurrentCharacter(), 9);
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    driver_->advance(0.3);
    ASSERT_TRUE(driver_->tapNamed("prevButton"));
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    EXPECT_EQ(mediator().getCurrentCharacter(), 8);
    while (mediator().getCurrentCharacter() < 25) {
        const int before = mediator().getCurrentCharacter();
        driver_->advance(0.3);
        swipe(-12);
        ASSERT_EQ(mediator().getCurrentCharacter(), before + 1);
        ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    }
    EXPECT_EQ(level->x(), -15045);
    EXPECT_FALSE(view().nextButton->visible() && view().nextButton->alpha() > 0.99);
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
    EXPECT_EQ(level->x(), 75);

    // Back to the grid: the zoom back starts from the place the last move remembered.
    back();
    EXPECT_EQ(mediator().getState(), Constants::TWEENING_STATE);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(level->getChildAt(k)->visible()) << k;
    ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
    EXPECT_EQ(level->scaleX(), 1);
    EXPECT_EQ(level->x(), 0);
    EXPECT_EQ(view().holder->x(), 51);
    back();
    driver_->advanceFrames(2);
    EXPECT_EQ(brellmoor::Navigator::getInstance().getCurrentSection(), Constants::LEVELS);
    EXPECT_EQ(mediator().getState(), Constants::GRID_STATE);
}

TEST_F(GridMediatorTest, at_720_pixels_wide_six_pixels_a_frame_is_a_tap_and_seven_a_swipe) {
    launchToHome();
    openLevel("LEVEL1");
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
    launchToHome();
    openLevel("LEVEL1");
    tapTile(1, 0);
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    driver_->advance(0.6);
    tapCharacter();
    EXPECT_EQ(mediator().getState(), Constants::TWEENING_STATE);
    ASSERT_TRUE(runUntilState(Constants::ZOOMED_IN_CHARACTER));
    auto* level = view().getHolderGrid(1);
    EXPECT_EQ(level->scaleX(), 2);
    EXPECT_EQ(level->x(), 2 * -126 + 360 - 114);
    EXPECT_EQ(level->y(), -28 * 4);
    EXPECT_TRUE(view().isKeyboardShow);
    driver_->advance(0.3);
    const auto& typing = mediator().typingBox;
    EXPECT_EQ(view().getMaskara()->x(), typing.x);
    EXPECT_EQ(view().getMaskara()->width(), typing.w);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(level->getChildAt(k)->visible(), k == 0) << k;
    back();
    EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(level->getChildAt(k)->visible()) << k;
    driver_->advance(0.6);
    EXPECT_EQ(level->scaleX(), 5);
    EXPECT_FALSE(view().isKeyboardShow);
    EXPECT_EQ(view().getMaskara()->y(), mediator().loweredGridBox.y);
}

TEST_F(GridMediatorTest, solved_tiles_are_marked_and_open_no_typing_mode) {
    launchToHome();
    solve(1, 3, -1);
    solve(1, 4, 2);
    openLevel("LEVEL1");
    auto* row = dynamic_cast<brellmoor::Row*>(view().getHolderGrid(1)->getChildAt(0));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->prizesHolder->numChildren(), 2);
    EXPECT_EQ(row->prizesHolder->getChildAt(0)->x(), 252);
    EXPECT_EQ(row->prizesHolder->getChildAt(0)->y(), 0);
    ASSERT_EQ(row->trophiesHolder->numChildren(), 1);
    EXPECT_EQ(row->trophiesHolder->getChildAt(0)->x(), 261);
    EXPECT_EQ(row->trophiesHolder->getChildAt(0)->y(), 9);
    EXPECT_EQ(row->width(), 618);
    EXPECT_EQ(row->height(), 138);
    for (int column : {2, 3}) {
        tapTile(column, 0);
        ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
        driver_->advance(0.6);
        tapCharacter();
        EXPECT_EQ(mediator().getState(), Constants::CHARACTER_STATE) << column;
        EXPECT_FALSE(view().isKeyboardShow) << column;
        back();
        ASSERT_TRUE(runUntilState(Constants::GRID_STATE));
    }
}

TEST_F(GridMediatorTest, the_arrow_guard_counts_a_refused_press) {
    launchToHome();
    openLevel("LEVEL1");
    tapTile(4, 4);
    ASSERT_TRUE(runUntilState(Constants::CHARACTER_STATE));
    driver_->advance(0.6);
    auto& bus = SignalsManager::getInstance();
    bus.dispatchSignal(SignalsManager::ON_CHARACTER_ARROW_CLICKED, brellmoor::Payload{{"id", "nextButton"}});
    driver_->advance(0.2);
    bus.dispatchSignal(SignalsManager::ON_CHARACTER_ARROW_CLICKED, brellmoor::Payload{{"id", "prevButton"}});
    EXPECT_EQ(mediator().getCurrentCharacter(), 25);
    driver_->advance(0.06);
    bus.dispatchSignal(SignalsManager::ON_CHARACTER_ARROW_CLICKED, brellmoor::Payload{{"id", "prevButton"}});
    EXPECT_EQ(mediator().getCurrentCharacter(), 24);
}

}  // namespace
