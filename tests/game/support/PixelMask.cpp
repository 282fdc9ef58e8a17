// The pixels where two pictures of the stage differ.
#include "tests/game/support/PixelMask.hpp"

#include <algorithm>
#include <stdexcept>

namespace testsupport {

// Pixels are stored row by row: in a picture 10 wide, (3, 2) is entry 23. The sizes are compared
// before a pixel is read, and a mismatch throws.
PixelMask::PixelMask(const engine::BitmapData& with, const engine::BitmapData& without)
    : width_(with.width()), height_(with.height()), set_(static_cast<std::size_t>(width_ * height_), false) {
    if (without.width() != width_ || without.height() != height_)
        throw std::invalid_argument("PixelMask: the two pictures differ in size");
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            set_[static_cast<std::size_t>(y * width_ + x)] = with.getPixel(x, y) != without.getPixel(x, y);
}

bool PixelMask::at(int x, int y) const {
    // The range tests come before the lookup, so a point outside the picture reads as not set and
    // callers may probe past the edges.
    return x >= 0 && y >= 0 && x < width_ && y < height_ && set_[static_cast<std::size_t>(y * width_ + x)];
}

int PixelMask::count() const { return static_cast<int>(std::count(set_.begin(), set_.end(), true)); }

engine::PixelRect PixelMask::bounds() const {
    // The limits start inside out, so the first set pixel replaces all four. maxX still at -1
    // means that none was found. Set columns 3 to 5 give a width of 5 - 3 + 1 = 3.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y))
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

std::vector<std::pair<int, int>> PixelMask::columnRuns() const {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < width_; ++x) {
        bool any = false;
        for (int y = 0; y < height_ && !any; ++y) any = at(x, y);
        if (!any) continue;
        // A column next to the last run extends it, and one after a gap opens a new run: columns
        // 2, 3, 4 and 7 give {2, 4} and {7, 7}.
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.push_back({x, x});
    }
    return runs;
}

}  // namespace testsupport
