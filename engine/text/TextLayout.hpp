// Where every glyph of a text goes, line by line, before any pixel is drawn.
#pragma once

#include <vector>

#include "engine/text/FontStrike.hpp"

namespace engine {

struct PlacedGlyph {
    char32_t code = 0;
    const FontGlyph* glyph = nullptr;  // the strike's replacement box when the font lacks the code point
    bool missing = false;
    int x = 0;  // pen position in the box, in output pixels
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    int width = 0;     // advance width: the pen's travel without the spacing after the last letter
    int inkRight = 0;  // rightmost drawn pixel column + 1, relative to the line's start
    int x = 0;         // line start in the box after alignment
    int top = 0;
    int baseline = 0;
};

struct TextLayout {
    const FontStrike* strike = nullptr;
    int scale = 1;
    int lineHeight = 0;           // output pixels
    std::vector<TextLine> lines;  // at least one, even for an empty text
    int textWidth = 0;            // widest line, ink included, without the gutter
    int textHeight = 0;           // lines x line height, without the gutter
    int boxWidth = 0;
    int boxHeight = 0;
};

}  // namespace engine
