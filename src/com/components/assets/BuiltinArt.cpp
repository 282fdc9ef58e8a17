// The pictures and clips the start-up shows before any file has loaded, from the bytes built into
// the program ("builtin/builtin.json" and its PNGs): FondoDegradado, KorvoLogo, QuendraLogo, HeroLoading.
#include "src/com/components/assets/BuiltinArt.hpp"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/clip/Clip.hpp"
#include "engine/clip/ClipDefinition.hpp"
#include "engine/core/AssetError.hpp"
#include "engine/core/EmbeddedFiles.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/DisplayObjectContainer.hpp"
#include "src/com/components/assets/Assets.hpp"

namespace brellmoor {

namespace {

// Turns an embedded JSON description and the PNGs it names into factories that the asset store can
// call. registerInto drives the work: it gathers the file names, packs the decoded pictures into
// one sheet, then registers a bitmap factory for each plain picture and a clip factory for each
// clip. Clip instances are built on demand by a shared BuiltinClips, while the pixels and
// definitions are prepared once, beforehand. The factories hold shared pointers to that data,
// which keeps it alive after registerInto returns. Packing comes before the first registration, so
// a missing PNG throws with nothing registered.
const std::string kFolder = "builtin/";

std::string_view embedded(const std::string& file) {
    auto bytes = engine::EmbeddedFiles::find(kFolder + file);
    if (!bytes) throw engine::AssetError(kFolder + file + ": not built into the program");
    return *bytes;
}

engine::BitmapData picture(const std::string& file) {
    auto bytes = embedded(file);
    return engine::BitmapData::decodePng(bytes.data(), bytes.size(), kFolder + file);
}

// All built-in pictures side by side in one sheet, so clips can show them like sheet frames.
struct BuiltinSheet {
    std::shared_ptr<engine::SpriteSheet> sheet;
    std::map<std::string, std::shared_ptr<engine::BitmapData>> pictures;
};

// Lays the pictures out in one row with a one-pixel gap after each. Pictures of 10x5 and 20x8 give
// a sheet of 32x8 (11 + 21 wide), with frames starting at x 0 and x 11. A file listed twice is
// packed twice, and `pictures` keeps the later copy.
BuiltinSheet packPictures(const std::vector<std::string>& files) {
    std::vector<std::pair<std::string, engine::BitmapData>> images;
    int width = 0, height = 0;
    for (const auto& file : files) {
        auto image = picture(file);
        width += image.width() + 1;
        height = std::max(height, image.height());
        images.emplace_back(file, std::move(image));
    }
    // With no files both sums are 0, so the floor of 1 still gives the sheet a 1x1 bitmap.
    auto packed = std::make_shared<engine::BitmapData>(std::max(width, 1), std::max(height, 1));
    nlohmann::json frames = nlohmann::json::array();
    BuiltinSheet out;
    int x = 0;
    for (auto& [file, image] : images) {
        packed->copyPixels(image, {0, 0, image.width(), image.height()}, x, 0);
        frames.push_back(
            {{"filename", file}, {"frame", {{"x", x}, {"y", 0}, {"w", image.width()}, {"h", image.height()}}}});
        // The move empties `image`, so its size has to be used before this line; the step to the
        // next x reads the width from the stored bitmap instead.
        out.pictures[file] = std::make_shared<engine::BitmapData>(std::move(image));
        x += out.pictures[file]->width() + 1;
    }
    out.sheet =
        std::make_shared<engine::SpriteSheet>(packed, nlohmann::json{{"frames", frames}}, kFolder + "builtin.json");
    return out;
}

// The clip classes, and which child clip plays inside which named holder (the flying hero
// inside "HeroLoading").
struct BuiltinClips {
    // Clips are handed only a plain pointer to the sheet. This share keeps the sheet alive for as
    // long as a registered factory holds the BuiltinClips.
    std::shared_ptr<BuiltinSheet> art;
    std::map<std::string, std::shared_ptr<const engine::ClipDefinition>> definitions;
    // Class name, then holder name, then the class to place in that holder.
    std::map<std::string, std::map<std::string, std::string>> childClasses;

    // Builds the clip, then fills its holders by calling itself for each child class. `className`
    // must be a key of `definitions`, or at() throws, and child classes must not lead back to
    // their own parent, because nothing else ends the recursion.
    std::unique_ptr<engine::DisplayObject> make(const std::string& className) const {
        auto clip = std::make_unique<engine::Clip>(definitions.at(className), art->sheet.get());
        auto it = childClasses.find(className);
        if (it != childClasses.end()) {
            for (const auto& [holderName, childClass] : it->second) {
                // A holder that is absent or cannot have children gives null here and is skipped,
                // as is a child class without a definition.
                auto* holder = dynamic_cast<engine::DisplayObjectContainer*>(clip->getChildByName(holderName));
                if (holder && definitions.count(childClass)) holder->addChild(make(childClass));
            }
        }
        return clip;
    }
};

// The built-in description's clip, in the clip library's own terms.
nlohmann::json clipJson(const nlohmann::json& clip) {
    // A frame {"image": "a.png", "hold": 3} becomes {"images": [{"frame": "a.png", "x": 0, "y":
    // 0}], "repeat": 3}. Optional keys that are absent stay absent, apart from x and y, which
    // become 0.
    nlohmann::json frames = nlohmann::json::array(), children = nlohmann::json::array();
    for (const auto& f : clip.at("frames")) {
        nlohmann::json frame = nlohmann::json::object();
        if (f.contains("label")) frame["label"] = f["label"];
        if (f.contains("image")) {
            frame["images"] =
                nlohmann::json::array({{{"frame", f["image"]}, {"x", f.value("x", 0)}, {"y", f.value("y", 0)}}});
        }
        if (f.contains("hold")) frame["repeat"] = f["hold"];
        if (f.contains("children")) {
            for (const auto& c : f["children"]) {
                // Children of all frames go into one list for the whole clip. Their "class" is
                // left out here; registerInto records it in childClasses, and make() uses it to
                // fill the holder.
                children.push_back({{"name", c.at("name")}, {"x", c.value("x", 0)}, {"y", c.value("y", 0)}});
            }
        }
        frames.push_back(frame);
    }
    return {{"frames", frames}, {"children", children}};
}

}  // namespace

// Looks for the description alone; the PNGs it names are first looked up in registerInto.
bool BuiltinArt::builtIntoProgram() { return engine::EmbeddedFiles::find(kFolder + "builtin.json").has_value(); }

void BuiltinArt::registerInto(Assets& assets) {
    auto bytes = embedded("builtin.json");
    nlohmann::json description;
    try {
        description = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const std::exception& e) {
        // The parser's own message does not know the file, so the name is put in front of it.
        throw engine::AssetError(kFolder + "builtin.json: " + e.what());
    }
    std::vector<std::string> files;
    for (const auto& p : description.value("pictures", nlohmann::json::array())) files.push_back(p.at("file"));
    for (const auto& c : description.value("clips", nlohmann::json::array())) {
        for (const auto& f : c.at("frames")) {
            // Frame images must join the list before packing, because the clip definitions below
            // are read against the finished sheet.
            if (f.contains("image")) files.push_back(f["image"]);
        }
    }
    auto packed = std::make_shared<BuiltinSheet>(packPictures(files));

    for (const auto& p : description.value("pictures", nlohmann::json::array())) {
        auto data = packed->pictures.at(p.at("file").get<std::string>());
        // The lambda shares the decoded pixels, so each new Bitmap is made from the same data
        // without decoding again.
        assets.registerClass(p.at("class"), [data] { return std::make_unique<engine::Bitmap>(data); });
    }
    auto clips = std::make_shared<BuiltinClips>();
    clips->art = packed;
    for (const auto& c : description.value("clips", nlohmann::json::array())) {
        std::string name = c.at("class");
        clips->definitions[name] = std::make_shared<const engine::ClipDefinition>(
            engine::ClipDefinition::fromJson(name, clipJson(c), kFolder + "builtin.json", packed->sheet.get()));
        for (const auto& f : c.at("frames")) {
            for (const auto& child : f.value("children", nlohmann::json::array())) {
                // Holders from different frames merge into one map per clip; if two frames use the
                // same holder name, the later class wins.
                clips->childClasses[name][child.at("name")] = child.at("class");
            }
        }
    }
    // Registration waits until the definitions are complete, so a clip may hold a child class that
    // is described after it.
    for (const auto& [name, definition] : clips->definitions) {
        assets.registerClass(name, [clips, name = name] { return clips->make(name); });
    }
}

}  // namespace brellmoor
