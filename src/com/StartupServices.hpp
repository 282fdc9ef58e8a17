// The one seam between the start-up chain and the asset store: loading the start-up files, the
// clips built into the app, sheet pictures and interface texts. Every view asks here.
//
// Until the asset store and the art are wired in, the app runs on StartupPlaceholderArt and tests
// install their own double. The lead wires each member to Assets when the branches meet:
//   startAssetLoading -> Assets::loadAssets (Assets then sends ON_ASSETS_COMPLETED itself, or the
//                        wiring calls onComplete; an error names the file that failed)
//   makeBuiltinClip   -> Assets::getAsset (the built-in classes)
//   getImage          -> Assets::getImage
//   getText           -> the interface texts of Assets
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/DisplayObject.hpp"

namespace brellmoor {

struct StartupServices {
    using OnLoaded = std::function<void()>;
    using OnFailed = std::function<void(const std::string& file, const std::string& why)>;

    // Starts loading the start-up files (sprite sheet, its description, the clip library). Exactly
    // one of the two callbacks follows, on a later frame: onComplete when all have arrived (the
    // chain then sends ON_ASSETS_COMPLETED {id: 1}), or onFailed naming the file that did not load.
    std::function<void(OnLoaded onComplete, OnFailed onFailed)> startAssetLoading;
    // A new instance of a class built into the app ("KorvoLogo", "QuendraLogo", "FondoDegradado",
    // "HeroLoading"); null for an unknown class.
    std::function<std::unique_ptr<engine::DisplayObject>(const std::string& className)> makeBuiltinClip;
    // A new picture of a sprite-sheet frame at `scale` + scaleIncrement of Utils.
    std::function<std::unique_ptr<engine::DisplayObject>(const std::string& id, int scaleIncrement)> getImage;
    // An interface text in the current language.
    std::function<std::string(const std::string& id)> getText;

    // The services in use: the installed ones, else the placeholders.
    static StartupServices& current();
    static void install(StartupServices services);
    // Back to the placeholders.
    static void uninstall();
};

}  // namespace brellmoor
