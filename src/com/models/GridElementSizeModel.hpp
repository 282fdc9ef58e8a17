// The size in pixels of one tile of the play grid; the live values are set at start-up.
#pragma once

namespace brellmoor {

struct GridElementSizeModel {
    static inline double WIDTH = 126;
    static inline double HEIGHT = 150;
};

}  // namespace brellmoor
