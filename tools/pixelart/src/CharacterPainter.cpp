// Turns one description into its 38 x 46 tile.
#include "tools/pixelart/src/CharacterPainter.hpp"

#include "tools/pixelart/src/BeastPainter.hpp"
#include "tools/pixelart/src/Brush.hpp"
#include "tools/pixelart/src/HumanoidPainter.hpp"

namespace pixelart {

Tile CharacterPainter::paint(const Description& d) {
    Tile tile(width, height);
    Brush brush{tile, d};
    std::string form = d.style("form", "humanoid");
    BeastPainter beasts(brush);
    if (form == "humanoid") HumanoidPainter(brush).paint();
    else if (form == "beast") beasts.paintBeast();
    else if (form == "serpent") beasts.paintSerpent();
    else if (form == "bird") beasts.paintBird();
    else if (form == "sea") beasts.paintSea();
    else if (form == "spider") beasts.paintSpider();
    else if (form == "head") beasts.paintHead();
    // Keep the outermost ring clear so the outline always fits inside the tile.
    for (int x = 0; x < width; ++x) {
        tile.dot(x, 0, Palette::clear);
        tile.dot(x, height - 1, Palette::clear);
    }
    for (int y = 0; y < height; ++y) {
        tile.dot(0, y, Palette::clear);
        tile.dot(width - 1, y, Palette::clear);
    }
    tile.outline();
    if (d.flag("feature", "transparent")) {
        // An invisible figure: only its outline and clothes show, the skin is see-through.
        Colour skin = d.colour("skin", 0, *Palette::byName("skin"));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (tile.at(x, y) == skin || tile.at(x, y) == Palette::shadeOf(skin)) tile.dot(x, y, Palette::clear);
    }
    return tile;
}

}  // namespace pixelart
