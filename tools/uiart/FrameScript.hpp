// Reads the frame descriptions (text) and draws every frame they describe.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/BitmapData.hpp"

#include "tools/uiart/Palette.hpp"
#include "tools/uiart/PixelMapSet.hpp"

namespace uiart {

struct DrawnFrame {
    std::string name;
    engine::BitmapData pixels;
    bool sketch = false;  // drawn only for other frames to copy; not an output
};

// A description file holds blocks
//   frame <name> <width> <height> [normal|pressed|disabled]   (or "sketch": drawn, not written)
//     <drawing lines>
//   end
// and loops "each <var> <item> <item> ..." ... "endeach", whose body is repeated with {var} set
// to each item and {var.1}, {var.2}, ... to its ':'-separated parts. Drawing lines, in order:
//   rect|clear|dither x y w h [colour]     plate x y w h colour [radius]   button x y w h colour
//   line x0 y0 x1 y1 colour                disc|ring cx cy r colour        bands x y w h colours...
//   map <picture> x y [colour for '#'] [mirror] [x2..x8]   text|ctext <chars> x y colour [scale]
//   copy <earlier frame> x y [scale]       outline [colour]  mirror  shift dx dy
//   darken  lighten  grey [x y w h]
// A pressed frame draws everything one pixel lower (its button drawn held) and darker; a
// disabled frame is greyed.
class FrameScript {
public:
    FrameScript(const Palette& palette, const PixelMapSet& maps) : palette_(palette), maps_(maps) {}

    // Draws the frames of one description file, after those of earlier files (which `copy` may
    // use). Throws naming the file and line of any error.
    void run(const std::string& path);
    const std::vector<DrawnFrame>& frames() const { return frames_; }

private:
    struct Line {
        std::string text;
        int number = 0;
    };
    std::vector<Line> expand(const std::vector<Line>& lines, std::size_t begin, std::size_t end,
                             const std::string& path) const;
    void drawFrame(const std::vector<Line>& lines, std::size_t& i, const std::string& path);
    const engine::BitmapData& frameNamed(const std::string& name) const;

    const Palette& palette_;
    const PixelMapSet& maps_;
    std::vector<DrawnFrame> frames_;
};

}  // namespace uiart
