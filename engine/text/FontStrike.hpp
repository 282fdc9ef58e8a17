// One native size of a pixel font: its metrics and glyphs, in the font's own pixels.
#pragma once

#include <unordered_map>

#include "engine/graphics/Geometry.hpp"

namespace engine {

struct FontGlyph {
    PixelRect rect;    // the glyph's ink in the atlas image; empty for blanks
    int bearingX = 0;  // pen to the ink's left edge
    int bearingY = 0;  // baseline up to the ink's top edge
    int advance = 0;
};

struct FontStrike {
    int size = 0;  // pixels per em
    int ascent = 0;
    int descent = 0;
    int lineHeight = 0;
    int digitAdvance = 0;  // when the atlas checked that 0-9 share one advance, that advance
    std::unordered_map<char32_t, FontGlyph> glyphs;
    // Drawn for a code point the font lacks: a hollow box the size of a capital.
    FontGlyph replacement;

    const FontGlyph* find(char32_t code) const {
        auto it = glyphs.find(code);
        return it == glyphs.end() ? nullptr : &it->second;
    }
};

}  // namespace engine
