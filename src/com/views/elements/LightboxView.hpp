// The message lightbox: for now its dim layer, built hidden.
#pragma once

#include "com/views/View.hpp"
#include "display/Shape.hpp"

namespace brellmoor {

class LightboxView : public View {
public:
    void renderView() {
        // A square of the stage's height: it covers a portrait stage.
        auto dim = std::make_unique<engine::Shape>();
        dim->graphics().fillRect(0, 0, utils.stageHeight, utils.stageHeight, 0x000000, 0.8);
        addChild(std::move(dim));
        setVisible(false);
    }
};

}  // namespace brellmoor
