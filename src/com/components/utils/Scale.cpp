// The whole-number display scale of the 160 x 240 design screen.
#include "src/com/components/utils/Scale.hpp"

#include <algorithm>

#include "engine/core/Singletons.hpp"

namespace brellmoor {

Scale& Scale::getInstance() { return engine::SingletonSlot<Scale>::get(Token{}); }

void Scale::setScale(int width, int height) {
    int wScale = std::max(0, width) / DESIGN_WIDTH;
    int hScale = std::max(0, height) / DESIGN_HEIGHT;
    scale_ = std::max(1, std::min(wScale, hScale));
}

}  // namespace brellmoor
