// The stage sizes the game lays out on, and the one its desktop window takes from the screen.
#include "src/com/components/utils/StageSizes.hpp"

#include "src/com/components/utils/Scale.hpp"

namespace brellmoor {

engine::StageFit StageSizes::fit() {
    return engine::StageFit({Scale::DESIGN_WIDTH * SMALLEST_SCALE, Scale::DESIGN_HEIGHT * SMALLEST_SCALE},
                            {{360, 640}, {540, 960}, {720, 1280}, {1080, 1920}, {1440, 2560}});
}

}  // namespace brellmoor
