// The grid mask: the grid box at once, and tweens from one box to another.
#include <gtest/gtest.h>

#include "engine/core/Singletons.hpp"
#include "src/com/components/clipping/GridClipper.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "tests/engine/support/TickerTest.hpp"

namespace {

using brellmoor::GridClipper;
using brellmoor::MaskBox;
using brellmoor::Utils;

// Checks how a clipper places and sizes a mask shape on a 720 x 1280 stage. The fixture sets the
// stage size, derives the scale from it, and hands the clipper a mask that the fixture itself
// owns. Boxes are then applied at once or over a number of frames, and the mask's position and
// size are read back.
class GridClipperTest : public engine::TickerTest {
protected:
    void SetUp() override {
        TickerTest::SetUp();
        auto& utils = Utils::getInstance();
        utils.stageWidth = 720;
        utils.stageHeight = 1280;
        utils.setScale();
        mask = Utils::getShape(618, 714);
        clipper.setMaskara(mask.get());
    }
    void TearDown() override {
        engine::Singletons::destroyAll();
        TickerTest::TearDown();
    }
    void expectMask(double x, double y, double w, double h) {
        EXPECT_DOUBLE_EQ(mask->x(), x);
        EXPECT_DOUBLE_EQ(mask->y(), y);
        EXPECT_DOUBLE_EQ(mask->width(), w);
        EXPECT_DOUBLE_EQ(mask->height(), h);
    }

    std::unique_ptr<engine::Shape> mask;
    GridClipper clipper;
};

TEST_F(GridClipperTest, the_grid_box_is_centred_on_the_stage_at_once) {
    mask->setPosition(3, 4);
    // Centred means (720 - 618) / 2 = 51 and (1280 - 714) / 2 = 283. The mask is moved away before
    // each call so that a call doing nothing would fail.
    clipper.clipGridZoomIn(nullptr);
    expectMask(51, 283, 618, 714);
    mask->setPosition(3, 4);
    clipper.unclipGrid(nullptr);
    expectMask(51, 283, 618, 714);
}

TEST_F(GridClipperTest, a_box_tweens_to_its_end_over_its_speed_or_half_a_second) {
    struct Case {
        std::optional<double> speed;
        int frames;  // the length in frames
    };
    // The typing box from the start box (720 x 1280, scale 4).
    for (const Case& c : {Case{std::nullopt, 30}, Case{0.1, 6}}) {
        // The first four numbers are the start box, the next four the end box, then the speed in
        // seconds. Without a speed the tween lasts half a second, 30 frames; 0.1 seconds takes 6.
        MaskBox box{92, 333, 536, 670, 258, 198.9, 204, 276, c.speed};
        mask->setPosition(1, 1);
        clipper.updateClippingGrid(nullptr, box);
        EXPECT_EQ(mask->x(), 1) << "untouched before the first update";
        // A third of the way, after 10 or 2 frames, x must lie strictly between its start of 92
        // and its end of 258.
        runFrames(c.frames / 3);
        EXPECT_GT(mask->x(), 92);
        EXPECT_LT(mask->x(), 257);
        runFrames(c.frames);
        expectMask(258, 198, 204, 276);  // y to whole pixels
    }
}

TEST_F(GridClipperTest, a_speed_of_zero_applies_the_end_box_at_once) {
    // Zero is a speed in its own right and not the same as none: no frame is run before the end
    // box is expected.
    MaskBox box{258, 198, 204, 276, -382, 304, 204, 276, 0.0};
    clipper.hideClip(nullptr, box);
    expectMask(-382, 304, 204, 276);
}

}  // namespace
