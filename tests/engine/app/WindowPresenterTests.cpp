// Where the stage shows in a window of any size: pixel for pixel, at a whole multiple, or reduced.
#include "engine/app/WindowPresenter.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(WindowPresenter, the_stage_shows_at_the_largest_whole_multiple_that_fits_or_reduced_keeping_its_shape) {
    struct Case {
        int windowWidth, windowHeight;
        WindowPresenter::Shown shown;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {577, 1026,  {{0, 0, 577, 1026}, 1}},
        {900, 1053,  {{161, 13, 577, 1026}, 1}},      // wider and taller, not twice: centred as it is
        {1154, 2052, {{0, 0, 1154, 2052}, 2}},
        {1800, 2100, {{323, 24, 1154, 2052}, 2}},
        {1731, 3078, {{0, 0, 1731, 3078}, 3}},
        {400, 700,   {{3, 0, 393, 700}, 0}},           // reduced: full height, the stage's shape
        {300, 1026,  {{0, 246, 300, 533}, 0}},         // reduced: full width
        {576, 1026,  {{0, 1, 576, 1024}, 0}},
        {0, 700,     {}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(WindowPresenter::shownIn(c.windowWidth, c.windowHeight, 577, 1026), c.shown)
            << c.windowWidth << "x" << c.windowHeight;
}

}  // namespace
}  // namespace engine
