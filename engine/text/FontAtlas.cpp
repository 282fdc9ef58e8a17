// Loading and checking a glyph atlas, and picking a strike for a size.
#include "engine/text/FontAtlas.hpp"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/AssetError.hpp"
#include "engine/core/RegularFile.hpp"
#include "engine/graphics/BitmapData.hpp"

namespace engine {

namespace {
using nlohmann::json;

// Builds a font from a JSON description and the image it names, then answers which strike and
// whole-number scale come closest to a wanted pixel size. load() checks each field before it is
// used and throws AssetError with the file, strike and glyph at fault, so a caller gets a complete
// atlas or none. It leaves the strikes sorted by size and with sizes above 0, and choose() relies
// on both.
int intField(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        throw AssetError(where + ": \"" + key + "\" is missing or not a whole number");
    auto value = it->get<long long>();
    // The narrow range keeps later sums such as x + width far from int overflow. It holds for
    // "code" too, so a glyph above code point 100000 is refused.
    if (value < -100000 || value > 100000) throw AssetError(where + ": \"" + key + "\" is out of range");
    return static_cast<int>(value);
}

// A file of the font, refused like every other asset reader refuses one (not a regular file, too large).
std::string readAsset(const std::string& path, const char* what) {
    RegularFile::Text file = RegularFile::read(path, RegularFile::maxAssetBytes);
    if (file.missing) throw AssetError(path + ": " + what + " not found");
    if (!file.ok()) throw AssetError(path + ": " + what + " " + file.error);
    // A member of a local is not moved by a plain return; without std::move the whole file text
    // would be copied.
    return std::move(file.text);
}

// Makes the box that stands in for glyphs the strike lacks, measured from its "H" when that has a
// visible rectangle. Otherwise size and ascent decide: size 16 with ascent 12 gives a box 8 wide
// and 12 high, bearing 1 and advance 10, which leaves a pixel free on either side. Neither
// dimension goes below 3, so a one-pixel outline still has an inside.
FontGlyph replacementFor(const FontStrike& s) {
    FontGlyph box;
    int width = std::max(3, s.size / 2), height = std::max(3, s.ascent);
    if (const FontGlyph* h = s.find(U'H'); h && !h->rect.isEmpty()) {
        width = std::max(3, h->rect.width);
        height = std::max(3, h->rect.height);
        box.bearingX = h->bearingX;
        box.advance = h->advance;
    } else {
        box.bearingX = 1;
        box.advance = width + 2;
    }
    box.rect = {0, 0, width, height};  // a size only: drawn as an outline, not copied
    box.bearingY = height;
    return box;
}
}  // namespace

FontAtlas FontAtlas::load(const std::string& folder, const std::string& asset) {
    const std::string jsonPath = folder + "/" + asset + ".json";
    // With exceptions turned off the parser returns a discarded value for bad JSON, so the failure
    // can be reported as an AssetError that names the file.
    json doc = json::parse(readAsset(jsonPath, "font description"), nullptr, false);
    if (doc.is_discarded()) throw AssetError(jsonPath + ": not valid JSON");
    if (!doc.is_object()) throw AssetError(jsonPath + ": expected a JSON object");

    FontAtlas atlas;
    auto family = doc.find("family");
    auto image = doc.find("image");
    auto strikes = doc.find("strikes");
    if (family == doc.end() || !family->is_string() || family->get<std::string>().empty())
        throw AssetError(jsonPath + ": \"family\" is missing or not a text");
    if (image == doc.end() || !image->is_string()) throw AssetError(jsonPath + ": \"image\" is missing or not a text");
    const std::string imageName = image->get<std::string>();
    // Only a bare file name passes, which keeps the image in `folder`. Any ".." is refused, even
    // inside a name such as "a..b.png".
    if (imageName.empty() || imageName.find('/') != std::string::npos || imageName.find('\\') != std::string::npos ||
        imageName.find("..") != std::string::npos)
        throw AssetError(jsonPath + ": \"image\" must name a file beside it");
    if (strikes == doc.end() || !strikes->is_array() || strikes->empty())
        throw AssetError(jsonPath + ": \"strikes\" is missing or empty");
    atlas.family_ = family->get<std::string>();

    const std::string imagePath = folder + "/" + imageName;
    const std::string imageBytes = readAsset(imagePath, "font atlas image");
    BitmapData pixels = BitmapData::decodePng(imageBytes.data(), imageBytes.size(), imagePath);
    atlas.width_ = pixels.width();
    atlas.height_ = pixels.height();
    // Both size fields are optional, but one that is present must match the decoded image, since
    // glyph rectangles made for another size would cut out the wrong pixels.
    if ((doc.contains("imageWidth") && intField(doc, "imageWidth", jsonPath) != atlas.width_) ||
        (doc.contains("imageHeight") && intField(doc, "imageHeight", jsonPath) != atlas.height_))
        throw AssetError(jsonPath + ": the image " + imageName + " is not of the size the description gives");
    atlas.mask_.resize(pixels.pixels().size());
    // One byte per pixel, 1 or 0, decided by the top eight bits: 0x80 gives 1 and 0x7F gives 0, so
    // partly covered edges become hard ones.
    std::transform(pixels.pixels().begin(), pixels.pixels().end(), atlas.mask_.begin(),
                   [](std::uint32_t c) { return static_cast<std::uint8_t>((c >> 24) >= 128 ? 1 : 0); });
    const PixelRect bounds{0, 0, atlas.width_, atlas.height_};

    for (std::size_t i = 0; i < strikes->size(); ++i) {
        const json& s = (*strikes)[i];
        const std::string where = jsonPath + ": strike " + std::to_string(i + 1);
        if (!s.is_object()) throw AssetError(where + ": expected an object");
        FontStrike strike;
        strike.size = intField(s, "size", where);
        strike.ascent = intField(s, "ascent", where);
        strike.descent = intField(s, "descent", where);
        strike.lineHeight = intField(s, "lineHeight", where);
        if (s.contains("digitAdvance")) strike.digitAdvance = intField(s, "digitAdvance", where);
        // choose() divides by the size, so a 0 must not get through.
        if (strike.size <= 0 || strike.lineHeight <= 0)
            throw AssetError(where + ": size and line height must be above 0");
        auto glyphs = s.find("glyphs");
        if (glyphs == s.end() || !glyphs->is_array()) throw AssetError(where + ": \"glyphs\" is missing");
        for (std::size_t g = 0; g < glyphs->size(); ++g) {
            const json& j = (*glyphs)[g];
            const std::string at = where + " glyph " + std::to_string(g + 1);
            if (!j.is_object()) throw AssetError(at + ": expected an object");
            int code = intField(j, "code", at);
            FontGlyph glyph;
            // Values in braces are evaluated from left to right, so the error names the first bad
            // field in the order x, y, w, h.
            glyph.rect = {intField(j, "x", at), intField(j, "y", at), intField(j, "w", at), intField(j, "h", at)};
            glyph.bearingX = intField(j, "bearingX", at);
            glyph.bearingY = intField(j, "bearingY", at);
            glyph.advance = intField(j, "advance", at);
            const PixelRect& r = glyph.rect;
            // An empty rectangle, as a space may have, skips the position check; its width and
            // height still must not be negative.
            if (code < 0 || r.width < 0 || r.height < 0 ||
                (!r.isEmpty() &&
                 (r.x < 0 || r.y < 0 || r.x + r.width > bounds.width || r.y + r.height > bounds.height)))
                throw AssetError(at + ": code point or rectangle outside the atlas " + imageName);
            // When a code appears twice in a strike, the later glyph replaces the earlier one.
            strike.glyphs[static_cast<char32_t>(code)] = glyph;
        }
        // Has to follow the glyph loop, because it looks up "H" among the glyphs just read.
        strike.replacement = replacementFor(strike);
        atlas.strikes_.push_back(std::move(strike));
    }
    std::sort(atlas.strikes_.begin(), atlas.strikes_.end(),
              [](const FontStrike& a, const FontStrike& b) { return a.size < b.size; });
    return atlas;
}

// Tries two scales for each strike and keeps the one whose scaled size is nearest. With strikes 8
// and 16 and a wanted size of 32, 8 x 4 and 16 x 2 both fit exactly and 16 x 2 wins for its
// smaller scale. The result points into `strikes_`, so it must not outlive the atlas.
FontAtlas::Choice FontAtlas::choose(int pixelSize) const {
    Choice best;
    int bestError = 0;
    pixelSize = std::max(1, pixelSize);
    for (const auto& strike : strikes_) {
        // Division rounds down, so `low` and `low + 1` enclose the wanted size. On a tie within
        // one strike the smaller scale stays: 24 from strike 16 is 8 away at both 1 and 2, and 1
        // is kept.
        int low = std::max(1, pixelSize / strike.size);
        for (int scale : {low, low + 1}) {
            int error = std::abs(strike.size * scale - pixelSize);
            // Strikes ascend, so an equal error later means a larger strike: take it.
            if (!best.strike || error < bestError || (error == bestError && scale <= best.scale)) {
                best = {&strike, scale};
                bestError = error;
            }
        }
    }
    return best;
}

// True only when every strike has the glyph, since choose() may pick any of them; a code found in
// just some strikes counts as absent. An atlas without strikes gives true.
bool FontAtlas::hasGlyph(char32_t code) const {
    return std::all_of(strikes_.begin(), strikes_.end(), [&](const FontStrike& s) { return s.find(code) != nullptr; });
}

}  // namespace engine
