// Fonts found by asset name, each loaded once.
#include <gtest/gtest.h>

#include "engine/core/AssetError.hpp"
#include "engine/text/FontLibrary.hpp"
#include "tests/support/TestFonts.hpp"

using engine::AssetError;
using engine::FontLibrary;

// Asks a library over the test font folder for fonts by name and checks identity, preloading and
// refusal. Unknown, path-like and empty names must throw AssetError.
TEST(FontLibrary, gives_each_font_by_asset_name_and_loads_it_once) {
    FontLibrary fonts(testfonts::folder());
    const auto& first = fonts.font("PixelLCD");
    EXPECT_EQ(first.family(), "PixelLCD");
    // The same address means the first font was handed out again, not a second copy.
    EXPECT_EQ(&fonts.font("PixelLCD"), &first);
    EXPECT_EQ(fonts.font("NewRussianLight").family(), "NewRussianLight");
}

TEST(FontLibrary, preloading_every_asset_of_the_game_succeeds) {
    FontLibrary fonts(testfonts::folder());
    EXPECT_NO_THROW(fonts.preload(
        {"Uni05_63", "Uni05_53", "Standard0756", "Standard0765", "PixelLCD", "NewRussianLight", "NewRussianBold"}));
}

TEST(FontLibrary, an_unknown_or_unsafe_name_is_an_asset_error) {
    FontLibrary fonts(testfonts::folder());
    EXPECT_THROW(fonts.font("NoSuchFont"), AssetError);
    // A name with a path in it is refused even if it would lead back to a real font.
    EXPECT_THROW(fonts.font("../fonts/PixelLCD"), AssetError);
    EXPECT_THROW(fonts.font(""), AssetError);
    try {
        fonts.font("NoSuchFont");
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchFont.json"), std::string::npos);
    }
}
