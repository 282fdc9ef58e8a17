// The stage sizes the game accepts, and the stage and window a desktop screen gives it.
#include "src/com/components/utils/StageSizes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Singletons.hpp"
#include "src/com/components/utils/Utils.hpp"

namespace {

using brellmoor::StageSizes;
using Size = engine::StageFit::Size;

std::string text(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class StageSizesTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Singletons::destroyAll(); }

    // The scales the game lays out at on `stage`.
    static std::pair<double, double> scales(Size stage) {
        engine::Singletons::destroyAll();
        auto& utils = brellmoor::Utils::getInstance();
        utils.stageWidth = stage.width;
        utils.stageHeight = stage.height;
        utils.setScale();
        return {utils.scale, utils.characterScale};
    }
};

TEST_F(StageSizesTest, a_screen_gives_the_largest_phone_stage_it_holds_drawn_pixel_for_pixel) {
    struct Case {
        Size usable;
        double density;
        Size stage;
        double scale;
        Size window;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{800, 1400},  1, {720, 1280},  4, {720, 1280}},  // the window tests' screen: the stage of a headless run
        {{1920, 1080}, 1, {540, 960},   3, {540, 960}},   // holds 577x1026: the phone stage below it
        {{1366, 768},  1, {360, 640},   2, {360, 640}},
        {{1280, 720},  1, {360, 640},   2, {360, 640}},
        {{2560, 1440}, 1, {720, 1280},  4, {720, 1280}},  // holds 769x1368: capped, no larger scale
        {{3840, 2160}, 1, {1080, 1920}, 6, {1080, 1920}},
        {{5120, 2880}, 1, {1440, 2560}, 9, {1440, 2560}},
        {{1440, 900},  2, {720, 1280},  4, {360, 640}},   // a high-density screen: the stage in its pixels
        {{1920, 1080}, 2, {1080, 1920}, 6, {540, 960}},
        // Too small even for the smallest window stage: that stage, shown reduced.
        {{1024, 600},  1, {360, 640},   2, {320, 570}},
        {{640, 480},   1, {360, 640},   2, {256, 456}},
        {{320, 240},   1, {360, 640},   2, {128, 228}},
    };
    // clang-format on
    const engine::StageFit fit = StageSizes::fit();
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.usable) + " at density " + std::to_string(c.density));
        const engine::StageFit::Window chosen = fit.onScreen(c.usable, c.density);
        EXPECT_EQ(text(chosen.stage), text(c.stage));
        EXPECT_EQ(text(chosen.window), text(c.window));
        EXPECT_TRUE(fit.accepts(chosen.stage));
        const auto [scale, characterScale] = scales(chosen.stage);
        EXPECT_EQ(scale, c.scale);
        EXPECT_GE(characterScale, 1);
        // The window fits the screen, less room for its frame.
        EXPECT_LE(chosen.window.width, c.usable.width * 0.95);
        EXPECT_LE(chosen.window.height, c.usable.height * 0.95);
    }
}

TEST_F(StageSizesTest, a_given_stage_keeps_its_size_in_a_window_shrunk_to_fit_a_smaller_screen) {
    struct Case {
        Size stage, usable, window;
    };
    const std::vector<Case> cases = {
        {{720, 1280}, {800, 1400}, {720, 1280}},
        {{720, 1280}, {1920, 1080}, {577, 1026}},
        {{720, 1280}, {720, 1000}, {534, 950}},
        {{320, 480}, {1920, 1080}, {320, 480}},
    };
    for (const auto& c : cases) {
        const engine::StageFit::Window chosen = engine::StageFit::given(c.stage, c.usable);
        EXPECT_EQ(text(chosen.stage), text(c.stage)) << text(c.usable);
        EXPECT_EQ(text(chosen.window), text(c.window)) << text(c.usable);
    }
}

TEST_F(StageSizesTest, the_game_accepts_stages_taller_than_wide_of_at_least_320_by_480) {
    const engine::StageFit fit = StageSizes::fit();
    const std::vector<std::pair<Size, bool>> cases = {
        {{320, 480}, true},  {{479, 480}, true},    {{720, 1280}, true}, {{1440, 2560}, true},
        {{319, 480}, false}, {{320, 479}, false},   {{160, 240}, false}, {{1280, 720}, false},
        {{720, 720}, false}, {{8192, 8192}, false}, {{480, 480}, false},
    };
    for (const auto& [stage, accepted] : cases) {
        EXPECT_EQ(fit.accepts(stage), accepted) << text(stage);
        if (accepted) {
            EXPECT_GE(scales(stage).second, 1) << text(stage);
        }
    }
    EXPECT_EQ(fit.acceptedRange(), "taller than wide and at least 320x480");
}

}  // namespace
