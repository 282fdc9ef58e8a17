// The stage metrics every view reads, and small helpers: dimming and filled shapes, random
// numbers in a range, vertical stacking.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Shape.hpp"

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

    // A black square from (0, 0) with the stage height as its side, at `alpha`.
    static std::unique_ptr<engine::Shape> getLighboxImage(double alpha = 0.8);
    // An opaque filled rectangle from (0, 0).
    static std::unique_ptr<engine::Shape> getShape(int width, int height, std::uint32_t colour = 0);
};

// min + r * (max - min), r uniform in [0, 1); reversed ends are swapped first.
double randomWithinRange(double min, double max);
// The above rounded to the nearest whole number, halves upwards.
int randomIntegerWithinRange(int min, int max);
// Draws again until the result differs from `exception`.
int randomIntegerWithinRangeWithException(int min, int max, int exception);
// Stacks `items` from (xIni, yIni) downwards, `spacing` apart; each gap also counts the height of
// the item above it when `useHeigth` (a text holder always counts its text height). Needs one item.
void verticalAlignSpaceNumber(const std::vector<engine::DisplayObject*>& items, double spacing, double xIni = 0,
                              double yIni = 0, bool useHeigth = true);

}  // namespace brellmoor
