// A sprite-sheet picture and its named frames.
#include "clip/SpriteSheet.hpp"

#include "core/AssetError.hpp"

namespace engine {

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
        for (const char* key : {"x", "y", "w", "h"}) {
            if (!f.contains(key) || !f[key].is_number_integer()) {
                throw AssetError(descriptionName + ": frame \"" + name + "\" lacks a whole-number \"" + key + "\"");
            }
        }
        PixelRect r{f["x"].get<int>(), f["y"].get<int>(), f["w"].get<int>(), f["h"].get<int>()};
        if (picture_ && (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x + r.width > picture_->width() ||
                         r.y + r.height > picture_->height())) {
            throw AssetError(descriptionName + ": frame \"" + name + "\" lies outside the sheet picture");
        }
        frames_[name] = r;
    }
}

std::optional<PixelRect> SpriteSheet::frame(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) return std::nullopt;
    return it->second;
}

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
