// The start-up's loading as the game does it: the asset store loads the start-up files itself.
#pragma once

#include "src/com/StartupServices.hpp"

namespace brellmoor {

class AssetsStartupServices {
public:
    // The asset store sends ON_ASSETS_COMPLETED itself (and then sets CLUES_REWARD_NUMBER), so the
    // `onComplete` of startAssetLoading is not called on this path; a start-up file that fails
    // reaches `onFailed` with its path and why.
    static StartupServices make();
};

}  // namespace brellmoor
