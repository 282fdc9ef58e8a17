// The play screen: for now its background button over the stage.
#pragma once

#include "com/views/View.hpp"

namespace brellmoor {

class GridView : public View {
public:
    void renderView() { addStretched("pixel")->setName("bgButton"); }
};

}  // namespace brellmoor
