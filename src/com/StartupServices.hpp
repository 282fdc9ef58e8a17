// The one seam of the start-up chain: when and how the start-up files load. Pictures, clips and
// texts always come from the asset store (Assets); only the moment the load finishes can be changed.
//
// The game uses the asset store's own loading (AssetsStartupServices); tests may delay it or fail it.
#pragma once

#include <functional>
#include <string>

namespace brellmoor {

struct StartupServices {
    using OnLoaded = std::function<void()>;
    using OnFailed = std::function<void(const std::string& file, const std::string& why)>;

    // Starts loading the start-up files (sprite sheet, its description, the clip library). Exactly one
    // of two things follows, on a later frame: the completion when all have arrived (onComplete is
    // Assets::sendAssetsCompleted, which the asset store runs itself), or onFailed naming the file.
    std::function<void(OnLoaded onComplete, OnFailed onFailed)> startAssetLoading;

    // The services in use: the installed ones, else the asset store.
    static StartupServices& current();
    static void install(StartupServices services);
    // Back to the asset store.
    static void uninstall();
};

}  // namespace brellmoor
