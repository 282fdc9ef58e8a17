// A sprite-sheet picture and its named frames.
#include "engine/clip/SpriteSheet.hpp"

#include <cstdint>

#include "engine/core/AssetError.hpp"

namespace engine {

namespace {
// Without a picture to check against, a frame side is still kept to a sane size.
constexpr std::int64_t maxSide = 1 << 16;
}  // namespace

// Entries are stored one by one as they pass the checks, and a throw at a bad one ends
// construction, so a partly filled sheet is never handed out. A null picture is accepted.
SpriteSheet::SpriteSheet(std::shared_ptr<BitmapData> picture, const nlohmann::json& description,
                         const std::string& descriptionName)
    : picture_(std::move(picture)) {
    if (!description.is_object() || !description.contains("frames") || !description["frames"].is_array()) {
        throw AssetError(descriptionName + ": expected an object with a \"frames\" array");
    }
    for (const auto& entry : description["frames"]) {
        if (!entry.is_object() || !entry.contains("filename") || !entry["filename"].is_string() ||
            !entry.contains("frame") || !entry["frame"].is_object()) {
            throw AssetError(descriptionName + ": a frame entry lacks \"filename\" or \"frame\"");
        }
        std::string name = entry["filename"].get<std::string>();
        const auto& f = entry["frame"];
        // Whole numbers only: a value written as 12.5, or even 12.0, parses as a float and is
        // refused here rather than cut down by the get below.
        for (const char* key : {"x", "y", "w", "h"}) {
            if (!f.contains(key) || !f[key].is_number_integer()) {
                throw AssetError(descriptionName + ": frame \"" + name + "\" lacks a whole-number \"" + key + "\"");
            }
        }
        // Read wide and checked before narrowing: x + w of two large numbers must not overflow.
        const std::int64_t x = f["x"].get<std::int64_t>(), y = f["y"].get<std::int64_t>();
        const std::int64_t w = f["w"].get<std::int64_t>(), h = f["h"].get<std::int64_t>();
        // With no picture each side is bounded by 65536 instead, so the casts to int further down
        // still lose nothing.
        const std::int64_t maxWidth = picture_ ? picture_->width() : maxSide;
        const std::int64_t maxHeight = picture_ ? picture_->height() : maxSide;
        // x is checked before maxWidth - x is used, so the difference is not negative by then. On
        // a picture 100 wide, x = 90 with w = 10 passes, since 10 > 10 is false, and w = 11
        // throws. An empty frame passes, even at x = 100.
        if (x < 0 || y < 0 || w < 0 || h < 0 || x > maxWidth || y > maxHeight || w > maxWidth - x ||
            h > maxHeight - y) {
            throw AssetError(descriptionName + ": frame \"" + name + "\" lies outside the sheet picture");
        }
        frames_[name] = PixelRect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    }
}

std::optional<PixelRect> SpriteSheet::frame(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) return std::nullopt;
    return it->second;
}

// A known frame on a sheet without a picture still gives a Bitmap, one with null data, whose
// shownRect() is empty.
std::unique_ptr<Bitmap> SpriteSheet::makeBitmap(const std::string& name) const {
    auto r = frame(name);
    if (!r) return nullptr;
    return std::make_unique<Bitmap>(picture_, *r);
}

BitmapData SpriteSheet::copyFrame(const std::string& name) const {
    auto r = frame(name);
    if (!r || !picture_) return {};
    return picture_->subImage(*r);
}

}  // namespace engine
