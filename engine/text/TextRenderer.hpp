// Draws UTF-8 text in a pixel font into transparent bitmaps, scaled by whole numbers, never smoothed.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/FontLibrary.hpp"
#include "engine/text/RenderedText.hpp"
#include "engine/text/TextStyle.hpp"

namespace engine {

class TextRenderer {
public:
    // Boxes are clamped to this many pixels a side, and sizes to 1..maxSize.
    static constexpr int maxBox = 4096;
    static constexpr int maxSize = 1024;

    explicit TextRenderer(const FontLibrary& fonts);

    // Lines and glyph places; no pixels. "\n", "\r\n" and "\r" end a line. A code point the
    // font lacks takes the replacement box and logs one warning line (once per font and code
    // point). Throws AssetError when the style's font cannot be loaded.
    TextLayout layout(std::string_view utf8, const TextStyle& style) const;
    // A new transparent bitmap of the box with the text drawn in it.
    RenderedText render(std::string_view utf8, const TextStyle& style) const;
    // Draws the text onto `target` with the box's top-left corner at (x, y), clipped to the
    // target; returns the bounds of the pixels drawn, in the target's coordinates.
    PixelRect draw(BitmapData& target, int x, int y, std::string_view utf8, const TextStyle& style) const;

private:
    PixelRect drawLayout(BitmapData& target, int x, int y, const TextLayout& layout, const FontAtlas& font,
                         std::uint32_t colour) const;
    const FontGlyph* glyphFor(const FontAtlas& font, const FontStrike& strike, char32_t code, bool& missing) const;

    const FontLibrary& fonts_;
    mutable std::set<std::pair<std::string, char32_t>> warned_;
};

}  // namespace engine
