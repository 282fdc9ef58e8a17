// A drawn text: the transparent bitmap of its box and the bounds of the pixels drawn in it.
#pragma once

#include "engine/graphics/BitmapData.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {

struct RenderedText {
    BitmapData bitmap;
    PixelRect drawnBounds;  // smallest rectangle of every lit pixel; empty when nothing is drawn
    TextLayout layout;
};

}  // namespace engine
