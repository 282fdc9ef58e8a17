// The start-up's loading as the game does it: the asset store loads the start-up files itself.
#include "src/com/components/assets/AssetsStartupServices.hpp"

#include "src/com/components/assets/Assets.hpp"

namespace brellmoor {

StartupServices AssetsStartupServices::make() {
    StartupServices s;
    s.startAssetLoading = [](StartupServices::OnLoaded, StartupServices::OnFailed onFailed) {
        Assets& assets = Assets::getInstance();
        assets.onLoadError = [onFailed](const AssetLoadFailure& failure) {
            if (failure.startUp) onFailed(failure.path, failure.message);
        };
        assets.loadAssets();
    };
    return s;
}

}  // namespace brellmoor
