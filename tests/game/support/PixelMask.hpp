// The stage pixels one object accounts for: those that differ between two pictures of the stage,
// one drawn with the object and one without it.
#pragma once

#include <utility>
#include <vector>

#include "engine/graphics/BitmapData.hpp"
#include "engine/graphics/Geometry.hpp"

namespace testsupport {

class PixelMask {
public:
    PixelMask(const engine::BitmapData& with, const engine::BitmapData& without);

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const;
    int count() const;
    // The smallest rectangle holding every set pixel; empty when none is set.
    engine::PixelRect bounds() const;
    // The spans [left, right] of neighbouring columns that hold a set pixel, left to right.
    std::vector<std::pair<int, int>> columnRuns() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> set_;
};

}  // namespace testsupport
