// Reduces a picture by averaging: each shown pixel is the mean of the source pixels it covers, each
// weighed by the share of it that is covered. A line one source pixel wide so stays visible (fainter)
// wherever it runs, where sampling every n-th row or column would drop it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/graphics/Geometry.hpp"

namespace engine {

class AreaAverage {
public:
    // From a `sourceWidth` x `sourceHeight` picture to a `width` x `height` one, each side no larger
    // than the source's.
    AreaAverage(int sourceWidth, int sourceHeight, int width, int height);

    int sourceWidth() const { return across_.size; }
    int sourceHeight() const { return down_.size; }
    int width() const { return across_.shown; }
    int height() const { return down_.shown; }

    // The shown pixels that depend on the source pixels of `changed`.
    PixelRect shownArea(const PixelRect& changed) const;
    // Works out again the shown pixels that depend on `changed`, from `source` into `target` (32-bit
    // pixels, each byte averaged on its own; pitches in pixels). Returns the shown rectangle written.
    PixelRect reduce(const std::uint32_t* source, int sourcePitch, const PixelRect& changed, std::uint32_t* target,
                     int targetPitch) const;

private:
    // A share of a source pixel in 1 / shareUnit; a shown pixel's sum over both sides is in 1 / shareUnit
    // squared.
    static constexpr std::uint32_t shareUnit = 256;
    static constexpr int sumShift = 16;
    static constexpr std::uint32_t sumHalf = 1u << (sumShift - 1);

    // For each shown pixel along one side: the first source pixel it covers and how much of each.
    struct Axis {
        int size = 0;
        int shown = 0;
        std::vector<int> first;
        std::vector<int> offset;  // into weights; offset[i + 1] - offset[i] source pixels
        std::vector<std::uint32_t> weights;
        // The most source pixels one shown pixel covers.
        int mostPerPixel = 0;
        Axis(int size, int shown);
        // The shown pixels [first, second) that source pixels [from, from + count) reach.
        std::pair<int, int> shownRange(int from, int count) const;
    };

    Axis across_;
    Axis down_;
};

}  // namespace engine
