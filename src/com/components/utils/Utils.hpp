// The stage metrics every view reads, and small helpers: random numbers in a range.
#pragma once

#include <functional>

namespace brellmoor {

struct SizeInfo {
    double width = 0;
    double height = 0;
};

class Utils {
    class Token {
        friend class Utils;
        Token() = default;
    };

public:
    explicit Utils(Token) {}
    static Utils& getInstance();
    // Back to the values before setScale (tests, a new app).
    static void reset();

    int stageWidth = 0;
    int stageHeight = 0;
    double scale = -1;
    double characterScale = 0;
    SizeInfo gridRowInfo;
    SizeInfo characterInfo{113, 138};
    bool isIpad3 = false;

    // Derives the scale and the grid sizes from stageWidth and stageHeight.
    void setScale();
    void checkPad() {}

    // Where the random numbers come from: uniform in [0, 1). Tests install a fixed sequence.
    static void setRandomSource(std::function<double()> source);
    static double random();
};

// min + r * (max - min), r uniform in [0, 1); reversed ends are swapped first.
double randomWithinRange(double min, double max);
// The above rounded to the nearest whole number, halves upwards.
int randomIntegerWithinRange(int min, int max);
// Draws again until the result differs from `exception`.
int randomIntegerWithinRangeWithException(int min, int max, int exception);

}  // namespace brellmoor
