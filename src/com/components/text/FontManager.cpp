// The font table and the family names of the embedded fonts.
#include "src/com/components/text/FontManager.hpp"

#include <exception>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Singletons.hpp"
#include "engine/platform/Platform.hpp"
#include "src/com/components/constants/Constants.hpp"

namespace brellmoor {

namespace {
// A font id becomes drawable in two steps: the table gives an asset name, and the font library
// loads that asset and knows its family name. Labels carry the family name, so assetForFamily goes
// the other way. The folder is kept outside the instance because the constructor reads it, so a
// folder set later does not reach an instance already built.
std::optional<std::string>& fontFolder() {
    static std::optional<std::string> folder;
    return folder;
}
}  // namespace

void FontManager::setFontFolder(std::string folder) { fontFolder() = std::move(folder); }

FontManager& FontManager::getInstance() { return engine::SingletonSlot<FontManager>::get(Token{}); }

// Ids and assets with similar names are not pairs: STANDARD_0765 leads to "Uni05_63", while the
// asset "Standard0765" belongs to NUMBER_FONT. Members are initialised in the order of their
// declaration, so fonts_ must stay declared before renderer_, which is built from it.
FontManager::FontManager(Token)
    : fontAssets_{{Constants::NUMBER_FONT, "Standard0765"},        {Constants::NUMBER_BOLD_FONT, "Standard0756"},
                  {Constants::STANDARD_0765, "Uni05_63"},          {Constants::STANDARD_0756, "Uni05_53"},
                  {Constants::PIXEL_LCD_FONT, "PixelLCD"},         {Constants::RUSSIAN_FONT, "NewRussianLight"},
                  {Constants::RUSSIAN_BOLD_FONT, "NewRussianBold"}},
      fonts_(fontFolder() ? *fontFolder() : engine::Platform::current().assetsDir() + "/fonts"),
      renderer_(fonts_) {}

void FontManager::preloadAll() const {
    // The result is dropped; the call is made for the loading it causes.
    for (const auto& [id, asset] : fontAssets_) fonts_.font(asset);
}

std::optional<std::string> FontManager::assetFor(const std::string& fontID) const {
    auto it = fontAssets_.find(fontID);
    if (it == fontAssets_.end()) return std::nullopt;
    return it->second;
}

std::string FontManager::getFontName(const std::string& fontID) const {
    auto asset = assetFor(fontID);
    if (!asset) {
        engine::Log::line("[ERROR] FontManager: no font is registered for the font id \"" + fontID + "\"");
        return "";
    }
    try {
        return fonts_.font(*asset).family();
    } catch (const std::exception& e) {
        engine::Log::line(std::string("[ERROR] FontManager: ") + e.what());
        return "";
    }
}

std::string FontManager::assetForFamily(const std::string& family) const {
    // The usual case: every asset carries its own name as its family.
    try {
        // The name is tried as an asset name first, even if the table does not hold it. A failed
        // load only leads on to the search below.
        if (fonts_.font(family).family() == family) return family;
    } catch (const std::exception&) {}
    // The table is walked in the order of its ids, and the first asset with this family wins.
    for (const auto& [id, asset] : fontAssets_) {
        try {
            if (fonts_.font(asset).family() == family) return asset;
        } catch (const std::exception&) {
            // A font that cannot be loaded carries no family; the label reports the failure.
        }
    }
    return family;
}

}  // namespace brellmoor
