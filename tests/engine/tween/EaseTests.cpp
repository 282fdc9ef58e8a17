// Tests of Ease: every curve's value at 0, 0.5 and 1 (and at 0.25 / 0.75 for the in-out curves).
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace engine {
namespace {

// One curve with its value at 0.5. The name labels failures and also becomes part of the test's
// name.
struct EaseCase {
    const char* name;
    EaseFunction ease;
    double atHalf;
};

void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

// The ends are held to a tighter tolerance than the middle. An exponential curve needs care there:
// a bare 2^(10(t-1)) gives about 0.00098 at 0, far outside 1e-12.
TEST_P(EaseTest, starts_at_0_ends_at_1_and_has_its_value_at_half) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(c.ease(0.0), 0.0, 1e-12) << c.name;
    EXPECT_NEAR(c.ease(1.0), 1.0, 1e-12) << c.name;
    EXPECT_NEAR(c.ease(0.5), c.atHalf, 1e-9) << c.name;
}

// The sine of 45 degrees, about 0.7071. It gives sineOut at half directly, and sineIn as 1 -
// 0.7071 = 0.2929.
const double halfSine = std::sqrt(0.5);

INSTANTIATE_TEST_SUITE_P(
    Ease, EaseTest,
    ::testing::Values(EaseCase{"linear", Ease::linear, 0.5}, EaseCase{"quadIn", Ease::quadIn, 0.25},
                      EaseCase{"quadOut", Ease::quadOut, 0.75}, EaseCase{"quadInOut", Ease::quadInOut, 0.5},
                      EaseCase{"cubicIn", Ease::cubicIn, 0.125}, EaseCase{"cubicOut", Ease::cubicOut, 0.875},
                      EaseCase{"cubicInOut", Ease::cubicInOut, 0.5}, EaseCase{"quartIn", Ease::quartIn, 0.0625},
                      EaseCase{"quartOut", Ease::quartOut, 0.9375}, EaseCase{"quartInOut", Ease::quartInOut, 0.5},
                      EaseCase{"strongIn", Ease::strongIn, 0.03125}, EaseCase{"strongOut", Ease::strongOut, 0.96875},
                      EaseCase{"strongInOut", Ease::strongInOut, 0.5}, EaseCase{"sineIn", Ease::sineIn, 1.0 - halfSine},
                      EaseCase{"sineOut", Ease::sineOut, halfSine}, EaseCase{"sineInOut", Ease::sineInOut, 0.5},
                      EaseCase{"expoIn", Ease::expoIn, 0.03125}, EaseCase{"expoOut", Ease::expoOut, 0.96875},
                      EaseCase{"expoInOut", Ease::expoInOut, 0.5}, EaseCase{"backIn", Ease::backIn, -0.0876975},
                      EaseCase{"backOut", Ease::backOut, 1.0876975}, EaseCase{"backInOut", Ease::backInOut, 0.5},
                      EaseCase{"elasticIn", Ease::elasticIn, -0.015625},
                      EaseCase{"elasticOut", Ease::elasticOut, 1.015625},
                      EaseCase{"elasticInOut", Ease::elasticInOut, 0.5}, EaseCase{"bounceIn", Ease::bounceIn, 0.234375},
                      EaseCase{"bounceOut", Ease::bounceOut, 0.765625},
                      EaseCase{"bounceInOut", Ease::bounceInOut, 0.5}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

// The in-out curves all pass through 0.5 at half, so they need a second point to be told apart.
struct QuarterCase {
    const char* name;
    EaseFunction ease;
    double atQuarter;
};

void PrintTo(const QuarterCase& c, std::ostream* os) { *os << c.name; }

class EaseInOutTest : public ::testing::TestWithParam<QuarterCase> {};

// Symmetry means f(1 - t) = 1 - f(t): quadInOut gives 0.125 at a quarter and 0.875 at three
// quarters.
TEST_P(EaseInOutTest, in_out_curves_are_symmetric_about_the_middle) {
    const QuarterCase c = GetParam();
    EXPECT_NEAR(c.ease(0.25), c.atQuarter, 1e-9) << c.name;
    EXPECT_NEAR(c.ease(0.75), 1.0 - c.atQuarter, 1e-9) << c.name;
}

// The first half of an in-out curve is usually the in curve at double speed and half height, so at
// a quarter it has half of the in curve's value at 0.5: bounce gives 0.234375 / 2 = 0.1171875.
// backInOut and elasticInOut do not follow this and have values of their own, so they cannot be
// derived from backIn and elasticIn.
INSTANTIATE_TEST_SUITE_P(Ease, EaseInOutTest,
                         ::testing::Values(QuarterCase{"quadInOut", Ease::quadInOut, 0.125},
                                           QuarterCase{"strongInOut", Ease::strongInOut, 0.5 * 0.03125},
                                           QuarterCase{"expoInOut", Ease::expoInOut, 0.015625},
                                           QuarterCase{"backInOut", Ease::backInOut, -0.09968184375},
                                           QuarterCase{"elasticInOut", Ease::elasticInOut, 0.011969444423734044},
                                           QuarterCase{"bounceInOut", Ease::bounceInOut, 0.1171875}),
                         [](const ::testing::TestParamInfo<QuarterCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the list and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// This compares function addresses, so another function with the same curve would fail.
TEST(Ease, the_default_is_a_quadratic_ease_out) { EXPECT_EQ(Ease::defaultEase, &Ease::quadOut); }

}  // namespace
}  // namespace engine
