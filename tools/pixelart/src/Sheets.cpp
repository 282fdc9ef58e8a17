// Lays tiles out: the grid-row pictures of five and the contact sheets for looking at the roster.
#include "tools/pixelart/src/Sheets.hpp"

namespace pixelart {

// Turns drawn tiles into bitmaps and places them side by side, either five across or in 5 x 5
// blocks. toBitmap comes first, because row and contact take bitmaps. All three return a new
// bitmap and leave their input as it was.
engine::BitmapData Sheets::toBitmap(const Tile& tile) {
    engine::BitmapData out(tile.width(), tile.height());
    out.mutablePixels() = tile.pixels();
    return out;
}

engine::BitmapData Sheets::row(const std::vector<engine::BitmapData>& five) {
    // The last of five tiles starts at 4 * 42 = 168, so a tile 38 wide ends exactly at 206. An
    // empty list still gives a picture, 46 high.
    engine::BitmapData out(rowWidth, five.empty() ? 46 : five.front().height());
    for (std::size_t i = 0; i < five.size(); ++i)
        out.copyPixels(five[i], {0, 0, five[i].width(), five[i].height()}, static_cast<int>(i) * pitch, 0);
    return out;
}

engine::BitmapData Sheets::contact(const std::vector<engine::BitmapData>& tiles, int levels, int scale) {
    constexpr std::uint32_t background = 0xFF9BADB7;
    constexpr std::uint32_t line = 0xFF595652;
    constexpr std::uint32_t levelLine = 0xFF222034;
    const int tw = 38 * scale, th = 46 * scale;
    const int blockW = 5 * tw + 6, blockH = 5 * th + 6;  // 1-px lines around and between tiles
    const int across = levels < 3 ? levels : 3;
    // Rounds up: 7 levels, three across, need (7 + 2) / 3 = 3 rows of blocks. levels must be at
    // least 1, since across is the divisor.
    const int down = (levels + across - 1) / across;
    const int gap = 4;
    engine::BitmapData out(across * blockW + (across + 1) * gap, down * blockH + (down + 1) * gap, levelLine);
    for (int level = 0; level < levels; ++level) {
        int bx = gap + (level % across) * (blockW + gap), by = gap + (level / across) * (blockH + gap);
        out.fillRect({bx, by, blockW, blockH}, line);
        for (int i = 0; i < 25; ++i) {
            // Tiles run level by level, 25 each, so the third level starts at index 50. A short
            // list leaves its remaining cells in the line colour.
            std::size_t index = static_cast<std::size_t>(level) * 25 + i;
            if (index >= tiles.size()) break;
            int x = bx + 1 + (i % 5) * (tw + 1), y = by + 1 + (i / 5) * (th + 1);
            out.fillRect({x, y, tw, th}, background);
            engine::BitmapData big = tiles[index].scaledBy(scale);
            out.copyPixels(big, {0, 0, big.width(), big.height()}, x, y, true);
        }
    }
    return out;
}

}  // namespace pixelart
