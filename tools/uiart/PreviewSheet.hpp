// A contact sheet of drawn frames, enlarged, on a dark ground with thin separators.
#pragma once

#include <vector>

#include "engine/graphics/BitmapData.hpp"

#include "tools/uiart/FrameScript.hpp"

namespace uiart {

class PreviewSheet {
public:
    static engine::BitmapData compose(const std::vector<DrawnFrame>& frames, int scale, int maxWidth);
};

}  // namespace uiart
