// The font atlases the build made, shared by the text tests.
#pragma once

#include <string>

#include "engine/text/FontLibrary.hpp"

namespace testfonts {

inline std::string folder() { return std::string(BRELLMOOR_BINARY_DIR) + "/assets/fonts"; }

// Loaded once for the whole test run.
inline const engine::FontLibrary& library() {
    static const engine::FontLibrary fonts(folder());
    return fonts;
}

inline const char* const allAssets[] = {"Uni05_63", "Uni05_53",        "Standard0756",  "Standard0765",
                                        "PixelLCD", "NewRussianLight", "NewRussianBold"};

}  // namespace testfonts
