// Font lookup by asset name.
#include "engine/text/FontLibrary.hpp"

#include "engine/core/AssetError.hpp"

namespace engine {

// Resolves an asset name to its atlas, loading it once and keeping it in a map that preload fills
// through the same call.
FontLibrary::FontLibrary(std::string folder) : folder_(std::move(folder)) {}

const FontAtlas& FontLibrary::font(const std::string& asset) const {
    if (auto it = fonts_.find(asset); it != fonts_.end()) return *it->second;
    bool plainName =
        !asset.empty() && asset.find_first_of("/\\") == std::string::npos && asset.find("..") == std::string::npos;
    if (!plainName) throw AssetError(folder_ + ": \"" + asset + "\" is not a font asset name");
    auto atlas = std::make_unique<FontAtlas>(FontAtlas::load(folder_, asset));
    // A load that throws stores nothing, so the next call tries again; entries are not removed, so
    // the reference lasts as long as the library.
    return *fonts_.emplace(asset, std::move(atlas)).first->second;
}

void FontLibrary::preload(const std::initializer_list<std::string>& assets) const {
    for (const auto& a : assets) font(a);
}

}  // namespace engine
