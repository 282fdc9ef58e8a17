// The game's font ids mapped to the embedded pixel-font assets, and the text engine over them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/FontLibrary.hpp"
#include "engine/text/TextRenderer.hpp"

namespace brellmoor {

class FontManager {
    class Token {
        friend class FontManager;
        Token() = default;
    };

public:
    // The folder of the font atlases; set before the first getInstance() (default: the platform's
    // assets folder + "/fonts").
    static void setFontFolder(std::string folder);

    explicit FontManager(Token);
    static FontManager& getInstance();

    // The family name of the font registered for a font id; "" (and a log line) for an id that is
    // not registered or a font that cannot be loaded.
    std::string getFontName(const std::string& fontID) const;
    // The embedded font asset registered for a font id; nullopt when the id is not registered.
    std::optional<std::string> assetFor(const std::string& fontID) const;
    // The font asset whose family name this is (what a label's options carry); the name itself
    // when no registered asset carries it.
    std::string assetForFamily(const std::string& family) const;

    const engine::FontLibrary& fonts() const { return fonts_; }
    // Loads every font of the table now; throws AssetError naming the first file that fails.
    void preloadAll() const;
    const engine::TextRenderer& renderer() const { return renderer_; }

private:
    std::map<std::string, std::string> fontAssets_;
    engine::FontLibrary fonts_;
    engine::TextRenderer renderer_;
};

}  // namespace brellmoor
