// How a text is drawn: font, size, colour, spacing, alignment and the box it lays out in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class TextAlign { Left, Center, Right };

// "left", "center" (or "centre") and "right"; nothing for any other name.
std::optional<TextAlign> textAlignNamed(std::string_view name);

struct TextStyle {
    std::string font;                 // font asset name
    int size = 16;                    // requested pixels per em; the nearest strike x a whole scale is drawn
    std::uint32_t colour = 0xFFFFFF;  // 0xRRGGBB, always drawn fully opaque
    int letterSpacing = 0;            // extra pixels after every letter but the last of a line; may be negative
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;  // wrap at `width` (needs width > 0)
    int width = -1;         // box width in pixels; -1: as wide as the widest line
    int height = -1;        // box height in pixels; -1: as tall as the lines
    int gutter = 0;         // empty margin inside the box on every side (a classic text field has 2)
};

}  // namespace engine
