// The scoring rules: points by attempt, the power a total reaches, and the grid row of a place.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "src/com/components/punctuation/Calculator.hpp"

using brellmoor::Calculator;

TEST(Calculator, points_by_attempt_ignore_time_and_label) {
    const std::vector<std::pair<int, int>> cases = {{1, 100}, {2, 75}, {3, 50}, {4, 25}, {5, 25}, {40, 25}};
    for (auto [attempt, points] : cases) {
        // The time grows with the attempt, up to 49360 for the fortieth, yet the points follow the
        // attempt alone: 100, 75, 50, then 25 from the fourth on.
        auto prize = Calculator::calculatePoints(attempt * 1234.0, attempt, "zeus");
        EXPECT_EQ(prize.points, points) << attempt;
        EXPECT_FALSE(prize.starPrize);
    }
}

TEST(Calculator, badge_of_a_total) {
    // Pairs sit on both sides of a threshold: 249 gives 0 and 250 gives 1. A negative total counts
    // as 0, and 99999 stays at 11.
    const std::vector<std::pair<double, int>> cases = {{-5, 0},  {0, 0},      {249, 0},    {250, 1},   {749, 1},
                                                       {750, 2}, {19999, 10}, {20000, 11}, {99999, 11}};
    for (auto [points, badge] : cases) EXPECT_EQ(Calculator::getBadge(points), badge) << points;
    // 240 to 340 crosses 250; 300 and 400 both lie in badge 1.
    EXPECT_TRUE(Calculator::calculateBadgeChange(240, 340));
    EXPECT_FALSE(Calculator::calculateBadgeChange(300, 400));
}

TEST(Calculator, grid_row_of_a_place) {
    for (int place = 1; place <= 25; ++place) EXPECT_EQ(Calculator::getCurrentRow(place), (place - 1) / 5 + 1);
}
