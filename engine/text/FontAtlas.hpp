// A pixel font asset: the glyph atlas image and its strikes, loaded from <folder>/<asset>.png + .json.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/FontStrike.hpp"

namespace engine {

class FontAtlas {
public:
    struct Choice {
        const FontStrike* strike = nullptr;
        int scale = 1;
    };

    // Throws AssetError naming the file when either file is missing or malformed.
    static FontAtlas load(const std::string& folder, const std::string& asset);

    const std::string& family() const { return family_; }
    const std::vector<FontStrike>& strikes() const { return strikes_; }
    // The strike and whole-number scale whose size comes nearest the requested pixels per em;
    // on a tie the larger strike (the smaller scale) wins.
    Choice choose(int pixelSize) const;
    bool hasGlyph(char32_t code) const;
    // Whether the atlas pixel at (x, y) is lit.
    bool lit(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && mask_[static_cast<std::size_t>(y) * width_ + x] != 0;
    }

private:
    std::string family_;
    std::vector<FontStrike> strikes_;  // ascending size
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> mask_;
};

}  // namespace engine
