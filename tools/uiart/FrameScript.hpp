// Reads the frame descriptions (text) and draws every frame they describe.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "graphics/BitmapData.hpp"

#include "Palette.hpp"
#include "PixelMapSet.hpp"

namespace uiart {

struct DrawnFrame {
    std::string name;
    engine::BitmapData pixels;
    bool sketch = false;  // drawn only for other frames to copy; not an output
};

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
