// The score overlay: for now its dimmed backdrop and its panel, centred.
#pragma once

#include "com/views/View.hpp"

namespace brellmoor {

class ScoreView : public View {
public:
    void renderView() {
        addStretched("black_pixel", 0.8);
        addCentred("score_background");
    }
};

}  // namespace brellmoor
