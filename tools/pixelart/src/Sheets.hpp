// Lays tiles out: the grid-row pictures of five and the contact sheets for looking at the roster.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/BitmapData.hpp"
#include "tools/pixelart/src/Tile.hpp"

namespace pixelart {

class Sheets {
public:
    static constexpr int rowWidth = 206;
    static constexpr int pitch = 42;
    static engine::BitmapData toBitmap(const Tile& tile);
    // Five tiles at x 0, 42, 84, 126 and 168 on a clear background.
    static engine::BitmapData row(const std::vector<engine::BitmapData>& five);
    // Every level as a 5 x 5 block, three levels side by side, each tile magnified `scale` times.
    static engine::BitmapData contact(const std::vector<engine::BitmapData>& tiles, int levels, int scale);
};

}  // namespace pixelart
