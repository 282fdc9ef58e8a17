// Turns one description into its 38 x 46 tile.
#pragma once

#include "tools/pixelart/src/Description.hpp"
#include "tools/pixelart/src/Tile.hpp"

namespace pixelart {

class CharacterPainter {
public:
    static constexpr int width = 38;
    static constexpr int height = 46;
    static Tile paint(const Description& d);
};

}  // namespace pixelart
