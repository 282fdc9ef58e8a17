// The levels screen: for now its scroll surface over the stage.
#pragma once

#include "com/views/View.hpp"

namespace brellmoor {

class LevelsView : public View {
public:
    void renderView() { addStretched("pixel"); }
};

}  // namespace brellmoor
