// The pictures and clips the start-up shows before any file has loaded, from the bytes built into
// the program ("builtin/builtin.json" and its PNGs): FondoDegradado, KorvoLogo, QuendraLogo, HeroLoading.
#pragma once

#include <memory>

#include "engine/clip/SpriteSheet.hpp"

namespace brellmoor {

class Assets;

class BuiltinArt {
public:
    // Registers the built-in classes with the asset store. Throws AssetError naming the embedded
    // file that is missing or malformed.
    static void registerInto(Assets& assets);
    // The program carries the built-in art (the toolkit's own tests run without it).
    static bool builtIntoProgram();
};

}  // namespace brellmoor
