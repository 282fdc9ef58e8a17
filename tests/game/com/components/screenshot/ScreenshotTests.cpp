// Captures on the real bundle: a stage-size picture of a view in its own coordinates over the
// stretched gradient, cut at the stage's edges, read back from its PNG.
#include "src/com/components/screenshot/Screenshot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/display/Bitmap.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "tests/game/support/PlayPartsFixture.hpp"
#include "tests/support/ReadPng.hpp"

namespace {

using brellmoor::Screenshot;

constexpr std::uint32_t red = 0xFFFF0000u;

class ScreenshotTest : public testsupport::PlayPartsFixture {
protected:
    void SetUp() override {
        PlayPartsFixture::SetUp();
        openStage(480, 800);
    }
    // A view holding one block of `colour`, `w` x `h` at (x, y) in the view.
    std::unique_ptr<engine::Sprite> viewWithBlock(int x, int y, int w, int h, std::uint32_t colour = red) {
        auto view = std::make_unique<engine::Sprite>();
        auto* block =
            view->addChild(std::make_unique<engine::Bitmap>(std::make_shared<engine::BitmapData>(w, h, colour)));
        block->setPosition(x, y);
        return view;
    }
};

TEST_F(ScreenshotTest, a_small_view_is_drawn_in_its_own_coordinates_over_the_gradient_at_the_stage_size) {
    const auto gradient = Screenshot::generateSprite(engine::Sprite());
    ASSERT_EQ(gradient->width(), 480);
    ASSERT_EQ(gradient->height(), 800);
    EXPECT_TRUE(gradient->isFullyOpaque());
    EXPECT_NE(gradient->getPixel(240, 0), gradient->getPixel(240, 799)) << "a gradient, top to bottom";

    // Its place and scale in its parent do not apply.
    auto parent = std::make_unique<engine::Sprite>();
    auto* view = parent->addChild(viewWithBlock(10, 20, 100, 50));
    view->setPosition(300, 300);
    view->setScale(2);
    const auto picture = Screenshot::generateSprite(*view, "state not read");
    ASSERT_EQ(picture->width(), 480);
    ASSERT_EQ(picture->height(), 800);
    for (const auto& [x, y] : {std::pair{10, 20}, {109, 69}, {60, 45}})
        EXPECT_EQ(picture->getPixel(x, y), red) << x << "," << y;
    for (const auto& [x, y] : {std::pair{9, 20}, {110, 69}, {60, 70}, {0, 0}, {479, 799}, {310, 330}})
        EXPECT_EQ(picture->getPixel(x, y), gradient->getPixel(x, y)) << x << "," << y;

    // The PNG a share would carry holds the same pixels.
    const auto path =
        (std::filesystem::path(BRELLMOOR_BINARY_DIR) / "screenshots" / "screenshot_small_view.png").string();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    picture->savePng(path);
    const engine::BitmapData read = testsupport::readPng(path);
    ASSERT_EQ(read.width(), 480);
    ASSERT_EQ(read.height(), 800);
    EXPECT_EQ(read.pixels(), picture->pixels());
}

TEST_F(ScreenshotTest, a_view_larger_than_the_stage_is_cut_at_its_edges_and_a_see_through_one_shows_the_gradient) {
    const auto large = Screenshot::generateSprite(*viewWithBlock(-50, -50, 1000, 2000));
    ASSERT_EQ(large->width(), 480);
    ASSERT_EQ(large->height(), 800);
    for (std::uint32_t pixel : large->pixels()) ASSERT_EQ(pixel, red);

    const auto gradient = Screenshot::generateSprite(engine::Sprite());
    const auto seeThrough = Screenshot::generateSprite(*viewWithBlock(0, 0, 480, 800, 0x80FF0000u));
    const std::uint32_t under = gradient->getPixel(240, 400), over = seeThrough->getPixel(240, 400);
    EXPECT_EQ(over >> 24, 0xFFu);
    EXPECT_NE(over, under);
    EXPECT_NE(over, red);
    EXPECT_GT((over >> 16) & 0xFF, (under >> 16) & 0xFF) << "half red over the gradient";
}

}  // namespace
