// The one seam between the start-up chain and the asset store: loading the start-up files, the
// clips built into the app, sheet pictures and interface texts. Every view asks here.
//
// The game uses the asset store (AssetsStartupServices); tests install their own double.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/DisplayObject.hpp"

namespace brellmoor {

struct StartupServices {
    using OnLoaded = std::function<void()>;
    using OnFailed = std::function<void(const std::string& file, const std::string& why)>;

    // Starts loading the start-up files (sprite sheet, its description, the clip library). Exactly one
    // of two things follows, on a later frame: the completion when all have arrived (onComplete is
    // Assets::sendAssetsCompleted, which the asset store runs itself), or onFailed naming the file.
    std::function<void(OnLoaded onComplete, OnFailed onFailed)> startAssetLoading;
    // A new instance of a class built into the app ("KorvoLogo", "QuendraLogo", "FondoDegradado",
    // "HeroLoading"); null for an unknown class.
    std::function<std::unique_ptr<engine::DisplayObject>(const std::string& className)> makeBuiltinClip;
    // A new picture of a sprite-sheet frame at `scale` + scaleIncrement of Utils.
    std::function<std::unique_ptr<engine::DisplayObject>(const std::string& id, int scaleIncrement)> getImage;
    // An interface text in the current language.
    std::function<std::string(const std::string& id)> getText;

    // The services in use: the installed ones, else the asset store.
    static StartupServices& current();
    static void install(StartupServices services);
    // Back to the asset store.
    static void uninstall();
};

}  // namespace brellmoor
