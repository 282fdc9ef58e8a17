// One sheet picture and its named frames; frames are shown as windows into the shared picture.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Bitmap.hpp"
#include "engine/graphics/BitmapData.hpp"

namespace engine {

class SpriteSheet {
public:
    SpriteSheet() = default;
    // `description` is {"frames": [{"filename": name, "frame": {"x","y","w","h"}}, ...]}; a later entry
    // of the same name wins. Throws AssetError naming `descriptionName` when the shape is wrong or a
    // frame lies outside the picture.
    SpriteSheet(std::shared_ptr<BitmapData> picture, const nlohmann::json& description,
                const std::string& descriptionName);

    bool has(const std::string& name) const { return frames_.count(name) != 0; }
    std::optional<PixelRect> frame(const std::string& name) const;
    const std::shared_ptr<BitmapData>& picture() const { return picture_; }
    // A bitmap showing the frame; nullptr when the sheet has no such frame.
    std::unique_ptr<Bitmap> makeBitmap(const std::string& name) const;
    // A copy of the frame's pixels; empty when the sheet has no such frame.
    BitmapData copyFrame(const std::string& name) const;
    std::size_t size() const { return frames_.size(); }

private:
    std::shared_ptr<BitmapData> picture_;
    std::map<std::string, PixelRect> frames_;
};

}  // namespace engine
