// One native strike of a bitmap face: metrics and the ink of every glyph copied from it.
#pragma once

#include <cstdint>
#include <vector>

namespace fontatlas {

struct GlyphImage {
    char32_t code = 0;
    int width = 0;  // ink box, trimmed to the lit pixels
    int height = 0;
    int bearingX = 0;  // from the pen to the ink box's left edge
    int bearingY = 0;  // from the baseline up to the ink box's top edge
    int advance = 0;
    std::vector<std::uint8_t> lit;  // width x height, 1 where the pixel is set
    int atlasX = 0;
    int atlasY = 0;
};

struct Strike {
    int size = 0;  // pixels per em
    int ascent = 0;
    int descent = 0;
    int lineHeight = 0;
    int digitAdvance = 0;  // 0 unless the digits were checked to share one advance
    std::vector<GlyphImage> glyphs;
};

}  // namespace fontatlas
