// The tip box of the points panel: a picture above a centred sentence.
#pragma once

#include <memory>
#include <string>

#include "engine/display/Bitmap.hpp"
#include "src/com/components/text/Label.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

class HintPanel : public View {
public:
    // `width` in stage pixels: the sentence wraps at it and is centred within it.
    explicit HintPanel(int width);

    void updatePanel(const std::string& imageID, const std::string& text, int color);

    engine::Bitmap* picture = nullptr;
    std::unique_ptr<Label> sentence;
};

}  // namespace brellmoor
