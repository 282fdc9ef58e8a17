// Packs the strikes of one font asset into one atlas and writes it as PNG + JSON.
//
// <asset>.json: {"family", "source" (face file name), "image" (the PNG beside it), "imageWidth",
// "imageHeight", "strikes": [{"size" (pixels per em), "ascent", "descent", "lineHeight",
// "digitAdvance" (only when checked), "glyphs": [{"code", "x", "y", "w", "h" (ink rectangle in
// the image), "bearingX" (pen to ink left), "bearingY" (baseline up to ink top), "advance"}]}]}.
// Strikes ascend by size; glyphs ascend by code point.
#pragma once

#include <string>
#include <vector>

#include "tools/fontatlas/Strike.hpp"

namespace fontatlas {

class AtlasWriter {
public:
    // Places every glyph (sets atlasX/atlasY); same strikes in, same layout out.
    void pack(std::vector<Strike>& strikes);
    // Writes <dir>/<asset>.png (1-bit: white lit pixels, transparent elsewhere) and <dir>/<asset>.json.
    void write(const std::string& dir, const std::string& asset, const std::string& source,
               const std::vector<Strike>& strikes) const;

private:
    void writePng(const std::string& path, const std::vector<Strike>& strikes) const;
    void writeJson(const std::string& path, const std::string& asset, const std::string& source,
                   const std::vector<Strike>& strikes) const;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace fontatlas
