// The shop overlay: for now its dimmed backdrop and its panel, centred.
#pragma once

#include "com/views/View.hpp"

namespace brellmoor {

class InventoryView : public View {
public:
    void renderView() {
        addStretched("black_pixel", 0.8);
        addCentred("stash_bg");
    }
};

}  // namespace brellmoor
