// Plain art drawn in code for the start-up, used until the real art and asset store are wired in
#include "game/support/StartupPlaceholderArt.hpp"

#include <cstdint>
#include <map>

#include "clip/Clip.hpp"
#include "clip/SpriteSheet.hpp"
#include "com/components/utils/Utils.hpp"
#include "core/Log.hpp"
#include "display/Bitmap.hpp"
#include "time/Ticker.hpp"

namespace brellmoor {

namespace {

// Turns one table of names, sizes and colours into a single picture with its description, and
// serves images and clips from it. sheet() is built from frames() on first use, and clipOf() reads
// the same table to centre its images, so each size is written once. services() bundles these
// functions with a load and texts that need no files. The table, the sheet and the clip
// definitions are function-local statics, shared by later calls.
struct SheetFrame {
    std::string name;
    int w, h;
    std::uint32_t colour;
};

// The design sizes of the pictures drawn here (1 px = 1 design pixel, before scaling).
const std::vector<SheetFrame>& frames() {
    // Colours are alpha, red, green, blue from the top byte down: "pixel" has alpha 00 and is
    // fully transparent, the others are opaque.
    static const std::vector<SheetFrame> list = {
        {"korvo_960", 120, 40, 0xFFE8C840},    {"korvo_1024", 140, 46, 0xFFE8C840},
        {"korvo_1136", 160, 52, 0xFFE8C840},   {"korvo_2048", 320, 104, 0xFFE8C840},
        {"quendra", 40, 40, 0xFF7AC8E8},       {"hero", 12, 14, 0xFFB04030},
        {"black_pixel", 1, 1, 0xFF000000},     {"pixel", 1, 1, 0x00FFFFFF},
        {"score_background", 140, 170, 0xFF2A3A6A}, {"settings_bg", 140, 150, 0xFF2A3A6A},
        {"stash_bg", 140, 150, 0xFF2A3A6A},    {"facebook_login_bg", 130, 80, 0xFF3B5998},
        {"home_pipe", 16, 16, 0xFF3A6A2A},     {"back", 20, 20, 0xFFE0E0E0},
        {"menuHomeImage", 20, 20, 0xFFE0E0E0}, {"border", 61, 20, 0xFF404A70},
    };
    return list;
}

std::shared_ptr<engine::BitmapData> gradient() {
    auto data = std::make_shared<engine::BitmapData>(16, 240);
    for (int y = 0; y < 240; ++y) {
        // Divided by 239 and not 240, so the last row reaches exactly 1: the top row is 0xFF20308A
        // and the bottom row 0xFF5A2A6A.
        double t = y / 239.0;
        // The sum is made in double and cast last, so a falling channel works too: green goes from
        // 48 down to 42 as 48 - 6 * t, with no negative value turned unsigned.
        auto mix = [t](int a, int b) { return static_cast<std::uint32_t>(a + (b - a) * t); };
        std::uint32_t c = 0xFF000000u | (mix(0x20, 0x5A) << 16) | (mix(0x30, 0x2A) << 8) | mix(0x8A, 0x6A);
        for (int x = 0; x < 16; ++x) data->setPixel(x, y, c);
    }
    return data;
}

// One picture holding every frame side by side, and its description.
const engine::SpriteSheet& sheet() {
    static const engine::SpriteSheet built = [] {
        // The frames stand in one row, so the width is their sum and the height that of the
        // tallest: 1461 x 170 with this table.
        int width = 0, height = 1;
        for (const auto& f : frames()) {
            width += f.w;
            height = std::max(height, f.h);
        }
        auto picture = std::make_shared<engine::BitmapData>(width, height);
        nlohmann::json description = {{"frames", nlohmann::json::array()}};
        // The left edge of the next frame. korvo_960 is 120 wide and starts at 0, so korvo_1024
        // starts at 120 and korvo_1136 at 260.
        int x = 0;
        for (const auto& f : frames()) {
            picture->fillRect({x, 0, f.w, f.h}, f.colour);
            description["frames"].push_back({{"filename", f.name}, {"frame", {{"x", x}, {"y", 0}, {"w", f.w}, {"h", f.h}}}});
            x += f.w;
        }
        return engine::SpriteSheet(picture, description, "placeholder sheet");
    }();
    return built;
}

// A clip of one frame per label, each frame one sheet image centred on the clip's origin.
std::shared_ptr<const engine::ClipDefinition> clipOf(const std::string& className,
                                                     const std::vector<std::pair<std::string, std::string>>& labelled) {
    auto def = std::make_shared<engine::ClipDefinition>();
    def->className = className;
    for (const auto& [label, image] : labelled) {
        engine::ClipFrame frame;
        frame.label = label;
        frame.stop = true;
        for (const auto& f : frames()) {
            // Half the size back from the origin centres the image: korvo_960, 120 x 40, is placed
            // at -60, -20. An image name that is not in the table leaves a frame with its label
            // and no picture.
            if (f.name == image) frame.images.push_back({image, -f.w / 2.0, -f.h / 2.0});
        }
        def->frames.push_back(std::move(frame));
    }
    return def;
}

}  // namespace

std::unique_ptr<engine::DisplayObject> StartupPlaceholderArt::makeBuiltinClip(const std::string& className) {
    static const std::map<std::string, std::shared_ptr<const engine::ClipDefinition>> clips = {
        {"KorvoLogo", clipOf("KorvoLogo", {{"default960", "korvo_960"},
                                           {"default1024", "korvo_1024"},
                                           {"default1136", "korvo_1136"},
                                           {"default2048", "korvo_2048"}})},
        {"QuendraLogo", clipOf("QuendraLogo", {{"", "quendra"}})},
        {"HeroLoading", clipOf("HeroLoading", {{"movement", "hero"}})},
    };
    // Answered before the map is searched, because this class is a plain bitmap and not a clip
    // with frames.
    if (className == "FondoDegradado") return std::make_unique<engine::Bitmap>(gradient());
    auto it = clips.find(className);
    if (it == clips.end()) {
        engine::Log::line("[WARNING] no built-in class " + className);
        // An unknown class gives null, unlike getImage(), which gives an empty bitmap for an
        // unknown name; callers have to allow for both.
        return nullptr;
    }
    // The clip is given the sheet's address, which stays valid because sheet() returns a static
    // object.
    return std::make_unique<engine::Clip>(it->second, &sheet());
}

std::unique_ptr<engine::DisplayObject> StartupPlaceholderArt::getImage(const std::string& id, int scaleIncrement) {
    std::unique_ptr<engine::Bitmap> picture;
    // The gradient is not in the table, so it has to be caught before the sheet is asked.
    if (id == "fondo_degradado") {
        picture = std::make_unique<engine::Bitmap>(gradient());
    } else {
        picture = sheet().makeBitmap(id);
    }
    if (!picture) {
        engine::Log::line("[WARNING] No se encontró bitmap para esta imagen: " + id);
        return std::make_unique<engine::Bitmap>();
    }
    // The increment is added to the scale, not multiplied: at scale 4 with an increment of -1, the
    // 20 pixel "back" is shown 60 wide.
    picture->setScale(Utils::getInstance().scale + scaleIncrement);
    return picture;
}

StartupServices StartupPlaceholderArt::services() {
    StartupServices s;
    s.startAssetLoading = [](StartupServices::OnLoaded onComplete, StartupServices::OnFailed) {
        // Put off to the next frame, so completion is reported after startAssetLoading has
        // returned. The failure callback has no name here because this load never fails.
        engine::Ticker::current().callNextFrame(std::move(onComplete));
    };
    s.makeBuiltinClip = &StartupPlaceholderArt::makeBuiltinClip;
    s.getImage = &StartupPlaceholderArt::getImage;
    s.getText = [](const std::string& id) { return id; };
    return s;
}

}  // namespace brellmoor
