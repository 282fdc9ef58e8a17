// The easing curves.
#include "engine/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Sets how far backIn dips below 0: about -0.1 near t = 0.42.
constexpr double backOvershoot = 1.70158;
// About 2.595. backInOut halves each curve's height, so the larger constant brings the dip back to
// about 0.1.
constexpr double backInOutOvershoot = backOvershoot * 1.525;
// The sines take 10 * t, so one swing lasts 0.3 of the progress.
constexpr double elasticStep = 2.0 * std::numbers::pi / 3.0;
// Used with 20 * t, which gives a swing of 0.225 of the whole progress, or 0.45 of each half.
constexpr double elasticInOutStep = 2.0 * std::numbers::pi / 4.5;

// Builds in/out/inOut from the ease-in curve.
double outOf(EaseFunction in, double t) { return 1.0 - in(1.0 - t); }
double inOutOf(EaseFunction in, double t) { return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0; }
}  // namespace

double Ease::linear(double t) { return t; }

double Ease::quadIn(double t) { return t * t; }
double Ease::quadOut(double t) { return outOf(quadIn, t); }
double Ease::quadInOut(double t) { return inOutOf(quadIn, t); }
double Ease::cubicIn(double t) { return t * t * t; }
double Ease::cubicOut(double t) { return outOf(cubicIn, t); }
double Ease::cubicInOut(double t) { return inOutOf(cubicIn, t); }
double Ease::quartIn(double t) { return t * t * t * t; }
double Ease::quartOut(double t) { return outOf(quartIn, t); }
double Ease::quartInOut(double t) { return inOutOf(quartIn, t); }
double Ease::strongIn(double t) { return t * t * t * t * t; }
double Ease::strongOut(double t) { return outOf(strongIn, t); }
double Ease::strongInOut(double t) { return inOutOf(strongIn, t); }

double Ease::sineIn(double t) { return 1.0 - std::cos(t * std::numbers::pi / 2.0); }
double Ease::sineOut(double t) { return std::sin(t * std::numbers::pi / 2.0); }
double Ease::sineInOut(double t) { return -(std::cos(std::numbers::pi * t) - 1.0) / 2.0; }

// The power is still 2^-10 (about 0.001) at 0, so the start is set to 0 by hand.
double Ease::expoIn(double t) { return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0); }
// The mirrored case: without the test, the curve would end at about 0.999.
double Ease::expoOut(double t) { return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }
double Ease::expoInOut(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return inOutOf(expoIn, t);
}

double Ease::backIn(double t) { return (backOvershoot + 1.0) * t * t * t - backOvershoot * t * t; }
double Ease::backOut(double t) { return outOf(backIn, t); }
double Ease::backInOut(double t) {
    const double c = backInOutOvershoot;
    // backIn with the larger constant. A lambda with a capture does not convert to EaseFunction,
    // so the inOutOf formula is written out below.
    auto in = [c](double u) { return u * u * ((c + 1.0) * u - c); };
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double Ease::elasticIn(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    // At 1 the sine would be sin(-pi/2) = -1, which meets the end value; at 0 about -0.0005 would
    // remain, hence the early return.
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * elasticStep);
}
double Ease::elasticOut(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * elasticStep) + 1.0;
}
double Ease::elasticInOut(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    // The shift of 11.125 makes the sine -1 at t = 0.5, where both branches give 0.5.
    const double s = std::sin((20.0 * t - 11.125) * elasticInOutStep);
    return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * s) / 2.0 : std::pow(2.0, -20.0 * t + 10.0) * s / 2.0 + 1.0;
}

double Ease::bounceOut(double t) {
    // 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75. The later arcs are the
    // same parabola moved sideways and raised to low points of 0.75, 0.9375 and 0.984375, each
    // starting and ending at 1.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double Ease::bounceIn(double t) { return 1.0 - bounceOut(1.0 - t); }
double Ease::bounceInOut(double t) {
    return t < 0.5 ? (1.0 - bounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + bounceOut(2.0 * t - 1.0)) / 2.0;
}

}  // namespace engine
