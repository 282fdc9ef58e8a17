// The settings a text label is built from.
#pragma once

#include <string>
#include <utility>

namespace brellmoor {

struct LabelOptions {
    LabelOptions(std::string id = "", std::string text = "", int size = 8, int color = 0xFFFFFF, bool wordWrap = true,
                 std::string fontName = "Standard0765", std::string align = "left", bool toUppercase = true,
                 int width = -1, int height = -1)
        : id(std::move(id)),
          text(std::move(text)),
          size(size),
          color(color),
          wordWrap(wordWrap),
          fontName(std::move(fontName)),
          align(std::move(align)),
          toUppercase(toUppercase),
          width(width),
          height(height) {}

    std::string id;    // interface-text id the label is bound to; "" means not bound
    std::string text;  // the text drawn at creation
    int size;          // requested font size in pixels
    int color;         // 0xRRGGBB
    bool wordWrap;
    std::string fontName;  // a family name given by FontManager::getFontName
    std::string align;     // "left", "center" or "right"; also the auto-size anchor
    bool toUppercase;      // at creation and at each language refresh
    int width;             // -1: the default box, 100 pixels wide when wrapping
    int height;            // -1: as tall as the lines
    int letterSpacing = 0;
};

}  // namespace brellmoor
