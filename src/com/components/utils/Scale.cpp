#include "com/components/utils/Scale.hpp"

#include <algorithm>

namespace brellmoor {

Scale& Scale::getInstance() {
    static Scale instance{Token{}};
    return instance;
}

void Scale::setScale(int width, int height) {
    int wScale = std::max(0, width) / DESIGN_WIDTH;
    int hScale = std::max(0, height) / DESIGN_HEIGHT;
    scale_ = std::max(1, std::min(wScale, hScale));
}

}  // namespace brellmoor
