// The grid layout, the character strip, the strip's slide and the remembered zoom place, at the
// metrics of a 720 x 1280 stage (scale 4, characterScale 3) and of odd-sized stages.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Singletons.hpp"
#include "engine/display/Sprite.hpp"
#include "src/com/components/grid/CharacterController.hpp"
#include "src/com/components/grid/GridZapper.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "src/com/models/GridElementSizeModel.hpp"
#include "tests/engine/support/TickerTest.hpp"

namespace {

using brellmoor::GridElementSizeModel;
using brellmoor::GridZapper;
using brellmoor::SignalsManager;
using brellmoor::Utils;

// Checks the arithmetic of the grid at zoom five without the game's bundle, using plain shapes as
// the five row pictures. setStage() builds everything from a stage size, and the tests then move
// the rows or their holder through the zapper and compare positions. The scales live in the shared
// Utils object, so they must be set before the zapper and the rows are made. The last test leaves
// the zapper's moves aside and slides the same holder with a CharacterController.
class GridLayout : public engine::TickerTest {
protected:
    void SetUp() override {
        TickerTest::SetUp();
        setStage(720, 1280);
    }
    void TearDown() override {
        engine::Singletons::destroyAll();
        TickerTest::TearDown();
    }
    void setStage(int width, int height) {
        // Also run by a test that changes the width after SetUp, so what the previous size left in
        // the singletons has to go first. The Utils reference is fetched after this, as an earlier
        // one would dangle.
        engine::Singletons::destroyAll();
        auto& utils = Utils::getInstance();
        utils.stageWidth = width;
        utils.stageHeight = height;
        utils.setScale();
        zapper = std::make_unique<GridZapper>();
        level = std::make_unique<engine::Sprite>();
        // The old pointers led into the level just replaced, so they must be dropped before new
        // rows are added.
        rows.clear();
        // Row pictures of the size the layout expects: 206 x 46 design pixels at characterScale.
        for (int k = 0; k < 5; ++k) {
            // At characterScale 3 a row is 206 x 3 = 618 wide and 46 x 3 = 138 high.
            rows.push_back(level->addChild(Utils::getShape(static_cast<int>(206 * utils.characterScale),
                                                           static_cast<int>(46 * utils.characterScale))));
        }
        zapper->setGrid(rows);
    }

    std::unique_ptr<GridZapper> zapper;
    std::unique_ptr<engine::Sprite> level;
    // Not owned: the sprites belong to level, and the zapper is handed the same pointers.
    std::vector<engine::DisplayObject*> rows;
};

TEST_F(GridLayout, cell_and_box_sizes_at_720_by_1280) {
    const auto& utils = Utils::getInstance();
    EXPECT_EQ(utils.scale, 4);
    EXPECT_EQ(utils.characterScale, 3);
    EXPECT_EQ(GridElementSizeModel::WIDTH, 126);
    EXPECT_EQ(GridZapper::ROW_HEIGHT, 138);
    EXPECT_EQ(GridElementSizeModel::HEIGHT, 142);
    // Four cell pitches of 126 and a last character of 114 make 618.
    EXPECT_EQ(utils.gridRowInfo.width, 618);
    EXPECT_EQ(utils.gridRowInfo.height, 714);
    EXPECT_EQ(utils.characterInfo.width, 114);
    EXPECT_EQ(utils.characterInfo.height, 138);
}

TEST_F(GridLayout, grid_stacks_the_rows_one_pitch_apart_and_the_strip_lays_them_side_by_side) {
    zapper->toCols(level.get());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i]->x(), 0) << i;
        EXPECT_EQ(rows[i]->y(), 142 * i) << i;
    }
    zapper->toRows();
    for (int i = 0; i < 5; ++i) {
        // 618 + 4cs = 630 = 5 W: one cell pitch across the row boundaries.
        EXPECT_EQ(rows[i]->x(), 630 * i) << i;
        EXPECT_EQ(rows[i]->y(), 0) << i;
    }
}

TEST_F(GridLayout, adjust_xy_centres_characters_six_to_twenty_five_at_zoom_five) {
    struct Case {
        int n;
        double x;  // the holder stood at x 999 before
    };
    // From 6 on, x is 75 - 630 x (n - 1): for 8 that is 75 - 4410 = -4335. The 75 centres a
    // character of 114 x 5 = 570 on the 720 stage, and 630 is one pitch of 126 at zoom five.
    // Characters 1 to 5 keep their x, but y is set to 0 for them too. Here n counts from 1, while
    // characterStripX counts from 0.
    for (const Case& c : {Case{1, 999}, Case{5, 999}, Case{6, -3075}, Case{8, -4335}, Case{25, -15045}}) {
        level->setPosition(999, 77);
        zapper->adjustXY(c.n, level.get());
        EXPECT_EQ(level->x(), c.x) << c.n;
        EXPECT_EQ(level->y(), 0) << c.n;
    }
    EXPECT_EQ(GridZapper::characterStripX(0), 75);
}

TEST_F(GridLayout, the_zoom_back_starts_where_the_last_move_left_its_remembered_place) {
    struct Case {
        int pos;
        double x, y;  // no centring term in x
    };
    // Position 7 is column 2 of row 1, counted from 0: x = -2 x 126 x 5 = -1260 and y = -1 x 142 x
    // 5 = -710.
    for (const Case& c : {Case{0, 0, 0}, Case{2, -1260, 0}, Case{7, -1260, -710}, Case{24, -2520, -2840}}) {
        zapper->setCurrentPosition(c.pos);
        EXPECT_EQ(*zapper->correctionX, c.x) << c.pos;
        EXPECT_EQ(*zapper->correctionY, c.y) << c.pos;
    }
}

TEST_F(GridLayout, to_cols_jumps_to_the_remembered_place_only_when_its_y_is_not_zero) {
    // A first-row cell: the holder stays where the strip had it.
    level->setPosition(-555, 0);
    // Position 3 lies in row 0, so its remembered y is 0 and the jump is left out, x included.
    zapper->setCurrentPosition(3);
    zapper->toCols(level.get());
    EXPECT_EQ(level->x(), -555);
    EXPECT_EQ(level->y(), 0);
    // A cell of row 3 after a slide: the holder jumps to 5 x (-tileI x W), 5 x (-tileJ x H).
    zapper->setCurrentPosition(13);
    zapper->toCols(level.get());
    EXPECT_EQ(level->x(), -1890);
    EXPECT_EQ(level->y(), -1420);
    // After leaving for the levels screen nothing is remembered.
    level->setPosition(12, 34);
    zapper->resetCorrectionPositions();
    zapper->toCols(level.get());
    EXPECT_EQ(level->x(), 12);
    EXPECT_EQ(level->y(), 34);
}

TEST_F(GridLayout, the_saved_place_is_the_end_of_the_tile_zoom) {
    // This x is 75 - 1260, so the saved place includes the centring. setCurrentPosition would
    // remember -1260 for the same column.
    level->setPosition(-1185, -1420);
    zapper->saveGridPosition(level.get());
    EXPECT_EQ(*zapper->correctionX, -1185);
    EXPECT_EQ(*zapper->correctionY, -1420);
}

TEST_F(GridLayout, an_odd_stage_width_drops_the_half_pixel_toward_zero) {
    // 721 - 570 leaves 151, and half of that is 75.5. Dropping toward zero moves the positive
    // value down and the negative one up.
    setStage(721, 1280);
    EXPECT_EQ(GridZapper::characterStripX(0), 75);    // 75.5
    EXPECT_EQ(GridZapper::characterStripX(1), -554);  // -554.5
}

TEST_F(GridLayout, a_slide_moves_only_x_over_half_a_second_and_reports_its_end_once) {
    brellmoor::CharacterController controller;
    controller.setGridHolder(level.get());
    level->setPosition(GridZapper::characterStripX(4), -10);
    level->setScale(5);
    int moved = 0;
    // Its address is what the callback is registered under; the value is not used.
    int owner = 0;
    SignalsManager::getInstance().addCallback(SignalsManager::ON_GRID_MOVED, &owner, "probe",
                                              [&](const brellmoor::Payload* p) {
                                                  ++moved;
                                                  EXPECT_EQ(p->text("id"), "grid_moved");
                                              });
    // Starts at 4, so the two calls to nextCharacter should end at 6.
    controller.setCurrentPosition(4);
    controller.nextCharacter();
    // Ten frames stop part way through the slide, so the second call meets a moving holder.
    runFrames(10);
    const double reached = level->x();
    EXPECT_LT(reached, GridZapper::characterStripX(4));
    controller.nextCharacter();  // the first slide stops where it is, unreported
    EXPECT_EQ(level->x(), reached);
    runSeconds(0.6);
    EXPECT_EQ(moved, 1);
    // Both steps count although the first slide was cut short, and the holder ends at 75 - 630 x 6
    // = -3705.
    EXPECT_EQ(controller.getCurrentPosition(), 6);
    EXPECT_EQ(level->x(), GridZapper::characterStripX(6));
    EXPECT_EQ(level->y(), -10);
    EXPECT_EQ(level->scaleX(), 5);
}

}  // namespace
