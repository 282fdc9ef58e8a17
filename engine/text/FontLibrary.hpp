// The pixel fonts by asset name, each loaded from the fonts folder the first time it is asked for.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/FontAtlas.hpp"

namespace engine {

class FontLibrary {
public:
    // `folder` holds <asset>.png + <asset>.json for every font (the bundle's "fonts" folder).
    explicit FontLibrary(std::string folder);

    // Loads on first use; throws AssetError naming the file when the font is missing or broken.
    const FontAtlas& font(const std::string& asset) const;
    // Loads every listed font now, so a missing one fails at start rather than at first use.
    void preload(const std::initializer_list<std::string>& assets) const;
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    mutable std::map<std::string, std::unique_ptr<FontAtlas>> fonts_;
};

}  // namespace engine
