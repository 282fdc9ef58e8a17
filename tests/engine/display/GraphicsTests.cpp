// Vector fills: bounds and hits with rounded corners.
#include "engine/display/Graphics.hpp"

#include <gtest/gtest.h>

#include "engine/display/Shape.hpp"

namespace engine {
namespace {

// Checks Graphics through the fills of a Shape: the rectangle they cover together, and which
// points count as inside a rounded one.
TEST(Graphics, bounds_unite_fills_and_negative_sizes_normalise) {
    Shape s;
    // Width -10 from x = 10 covers x 0 to 10.
    s.graphics().fillRect(10, 10, -10, 5, 0xFF0000);
    s.graphics().fillRoundRect(20, 0, 10, 10, 3, 0x00FF00, 0.0);
    EXPECT_EQ(s.graphics().bounds(), (Rect{0, 0, 30, 15}));
}

TEST(Graphics, rounded_corners_do_not_hit) {
    Shape s;
    s.graphics().fillRoundRect(0, 0, 20, 20, 8, 0xFF0000);
    // The corner circle is centred on (8, 8); this point is about 10.6 away, beyond the radius of
    // 8.
    EXPECT_FALSE(s.graphics().hits({0.5, 0.5}));
    EXPECT_TRUE(s.graphics().hits({10, 0.5}));
    EXPECT_TRUE(s.graphics().hits({0.5, 10}));
    EXPECT_FALSE(s.graphics().hits({20.5, 10}));
    s.graphics().clear();
    EXPECT_TRUE(s.graphics().empty());
}

}  // namespace
}  // namespace engine
