// Easing functions: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; some overshoot between).
#pragma once

namespace engine {

using EaseFunction = double (*)(double);

class Ease {
public:
    static double linear(double t);

    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    static double cubicIn(double t);
    static double cubicOut(double t);
    static double cubicInOut(double t);
    static double quartIn(double t);
    static double quartOut(double t);
    static double quartInOut(double t);
    // "Strong" is the quintic curve.
    static double strongIn(double t);
    static double strongOut(double t);
    static double strongInOut(double t);
    static double sineIn(double t);
    static double sineOut(double t);
    static double sineInOut(double t);
    static double expoIn(double t);
    static double expoOut(double t);
    static double expoInOut(double t);
    // Overshoot 1.70158 (about 10%).
    static double backIn(double t);
    static double backOut(double t);
    static double backInOut(double t);
    // Amplitude 1, period 0.3.
    static double elasticIn(double t);
    static double elasticOut(double t);
    static double elasticInOut(double t);
    static double bounceIn(double t);
    static double bounceOut(double t);
    static double bounceInOut(double t);

    // What a tween uses when it names no easing: a quadratic ease-out.
    static constexpr EaseFunction defaultEase = &Ease::quadOut;
};

}  // namespace engine
