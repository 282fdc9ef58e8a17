// A drawn text: the transparent bitmap of its box and the bounds of the pixels drawn in it.
#pragma once

#include "graphics/BitmapData.hpp"
#include "text/TextLayout.hpp"

namespace engine {

struct RenderedText {
    BitmapData bitmap;
    PixelRect drawnBounds;  // smallest rectangle of every lit pixel; empty when nothing is drawn
    TextLayout layout;
};

}  // namespace engine
