#include "com/components/assets/AssetsStartupServices.hpp"

#include "com/components/assets/Assets.hpp"
#include "com/components/assets/BuiltinArt.hpp"

namespace brellmoor {

namespace {
Assets& assetsWithBuiltinArt() {
    Assets& assets = Assets::getInstance();
    if (!assets.clipLibrary().has("HeroLoading")) BuiltinArt::registerInto(assets);
    return assets;
}
}  // namespace

StartupServices AssetsStartupServices::make() {
    StartupServices s;
    s.startAssetLoading = [](StartupServices::OnLoaded, StartupServices::OnFailed onFailed) {
        Assets& assets = assetsWithBuiltinArt();
        assets.onLoadError = [onFailed](const AssetLoadFailure& failure) {
            if (failure.startUp) onFailed(failure.path, failure.message);
        };
        assets.loadAssets();
    };
    s.makeBuiltinClip = [](const std::string& className) { return assetsWithBuiltinArt().getAsset(className); };
    s.getImage = [](const std::string& id, int scaleIncrement) -> std::unique_ptr<engine::DisplayObject> {
        return Assets::getInstance().getImage(id, scaleIncrement);
    };
    s.getText = [](const std::string& id) { return Assets::getInstance().getText(id); };
    return s;
}

}  // namespace brellmoor
