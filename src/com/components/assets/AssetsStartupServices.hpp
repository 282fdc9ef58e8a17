// The start-up's services as the game provides them: the asset store, its texts and the art built
// into the program.
#pragma once

#include "com/StartupServices.hpp"

namespace brellmoor {

class AssetsStartupServices {
public:
    // Registers the built-in art with Assets on first use. The asset store sends ON_ASSETS_COMPLETED
    // itself (and then sets CLUES_REWARD_NUMBER), so the `onComplete` of startAssetLoading is not
    // called on this path; a start-up file that fails reaches `onFailed` with its path and why.
    static StartupServices make();
};

}  // namespace brellmoor
