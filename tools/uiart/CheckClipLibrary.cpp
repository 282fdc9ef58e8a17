// uiart_check: loads the clip library against a sheet packed from the drawn frames, the way the
// game does, checks each class's labels, children and ending, and only then writes the library
// into the asset bundle. Any problem fails the build with the file and class named.
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/clip/Clip.hpp"
#include "engine/clip/ClipDefinition.hpp"
#include "engine/clip/ClipLibrary.hpp"
#include "engine/clip/SpriteSheet.hpp"
#include "engine/graphics/BitmapData.hpp"

namespace fs = std::filesystem;

namespace {

// What the game asks of each library class: its labels, its named children, and whether it
// plays once and rests (true) or keeps moving (false).
struct Expectation {
    // Each label must exist in the clip, and when the list is not empty each label is also a
    // starting point for the playback test.
    std::vector<std::string> labels;
    std::map<std::string, std::string> children;  // name -> kind
    // False is a demand too: the clip must still be playing when the test time is up.
    bool restsAfterPlaying;
};

// The table is compared with the library in both directions: a class without a row fails, and so
// does a row without a class. Adding or removing a clip therefore means changing this table as
// well. It is built once, on the first call, so iterators into it stay valid for the whole run.
const std::map<std::string, Expectation>& expectations() {
    static const std::map<std::string, Expectation> table = {
        {"CluesIconAnimation", {{}, {}, false}},
        {"ThunderIconAnimation", {{}, {}, false}},
        {"ActiveClueAnimation", {{}, {}, true}},
        {"ThunderboltIcon", {{"charging", "charged"}, {}, false}},
        {"ThunderboltChargedAnimation", {{}, {}, true}},
        {"HomeAnimation", {{}, {}, false}},
        {"PlayHomeButton", {{}, {}, false}},
        {"ShakeyAnimation", {{"stop", "shake"}, {{"mc", "sprite"}}, true}},
        {"SettingsItemAnimation", {{}, {}, true}},
        {"ScoreItemAnimation", {{}, {}, true}},
        {"ShopItemAnimation", {{}, {}, true}},
        {"MoreAppsItemAnimation", {{}, {}, true}},
        {"FacebookIconAnimation", {{}, {}, true}},
        {"TwitterIconAnimation", {{}, {}, true}},
        {"InstagramIconAnimation", {{}, {}, true}},
        {"_letterTextAlignedLeft", {{}, {{"_txt", "text"}}, true}},
        {"DustAnimation", {{}, {}, true}},
    };
    return table;
}

// Binary mode keeps the bytes as they are on disk, which matters because main writes this same
// text into the bundle.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error(p.string() + ": cannot open");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Packs every frame PNG of the list into one picture, in shelves, as a stand-in sheet.
engine::SpriteSheet packSheet(const fs::path& framesDir, const fs::path& manifest) {
    // Kept in manifest order, so that frames[i] and at[i] describe the same picture in the second
    // pass.
    std::vector<std::pair<std::string, engine::BitmapData>> frames;
    std::istringstream names(readFile(manifest));
    std::string name;
    // A name serves twice: with ".png" added it is the file to load, and without it the name under
    // which the sheet describes the frame. Blank lines are skipped.
    while (std::getline(names, name))
        if (!name.empty())
            frames.emplace_back(name, engine::BitmapData::loadPng((framesDir / (name + ".png")).string()));
    const int width = 1024;
    int x = 0, y = 0, shelf = 0;
    nlohmann::json description = {{"frames", nlohmann::json::array()}};
    std::vector<std::pair<int, int>> at;
    for (const auto& [n, px] : frames) {
        // Starts a new shelf below the tallest frame of the current one. With x at 1000, a frame
        // 50 wide would reach 1050, so it moves to x 0; a frame that ends exactly at 1024 still
        // fits.
        if (x + px.width() > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        at.emplace_back(x, y);
        description["frames"].push_back(
            {{"filename", n}, {"frame", {{"x", x}, {"y", y}, {"w", px.width()}, {"h", px.height()}}}});
        x += px.width();
        shelf = std::max(shelf, px.height());
    }
    // y is the top of the last shelf, whose height has not been added yet, hence y + shelf. The
    // picture can only be created now, because its height depends on where every frame went.
    auto picture = std::make_shared<engine::BitmapData>(width, y + shelf);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& px = frames[i].second;
        picture->copyPixels(px, {0, 0, px.width(), px.height()}, at[i].first, at[i].second);
    }
    return engine::SpriteSheet(picture, description, "packed frames of " + manifest.string());
}

// Looks first at the definition (labels, then children) and then plays a real instance. The first
// problem found is thrown, so later ones show up only after it is mended.
void checkClass(const std::string& file, const std::string& cls, const nlohmann::json& json,
                const engine::SpriteSheet& sheet, const engine::ClipLibrary& library, const Expectation& want) {
    // Only builds the exception; each caller has to throw what it returns.
    auto fail = [&](const std::string& what) { return std::runtime_error(file + ": clip \"" + cls + "\": " + what); };
    engine::ClipDefinition def = engine::ClipDefinition::fromJson(cls, json, file, &sheet);
    // A frame number of 0 means that the label is absent.
    for (const auto& label : want.labels)
        if (def.frameOfLabel(label) == 0) throw fail("lacks the label \"" + label + "\"");
    // Name and kind must match on the same child. Children beyond the expected ones are accepted.
    for (const auto& [child, kind] : want.children) {
        bool found = false;
        for (const auto& c : def.children) found = found || (c.name == child && c.kind == kind);
        if (!found) throw fail("lacks the " + kind + " child \"" + child + "\"");
    }
    // The instance comes from the loaded library, while def was parsed separately for its labels
    // and children. made owns the object and clip only points into it, so made has to live until
    // the end of the test.
    auto made = library.create(cls);
    auto* clip = dynamic_cast<engine::Clip*>(made.get());
    if (!clip) throw fail("is not made as a clip");
    // Play each segment for ten seconds of frames and see where it ends up.
    std::vector<std::string> starts = want.labels.empty() ? std::vector<std::string>{""} : want.labels;
    // Only the shake is played; "stop" is where it has to come to rest, as tested below.
    if (cls == "ShakeyAnimation") starts = {"shake"};
    // One instance is reused for all the starting points, so each pass begins by jumping to its
    // own start.
    for (const auto& start : starts) {
        if (start.empty()) clip->gotoAndPlay(1);
        else clip->gotoAndPlay(start);
        // 600 steps stand for ten seconds at 60 frames a second. The loop ends early once the clip
        // rests, so afterwards isPlaying() tells a clip that stopped from one that used up all its
        // steps.
        for (int i = 0; i < 600 && clip->isPlaying(); ++i) clip->advance();
        if (want.restsAfterPlaying && clip->isPlaying())
            throw fail("should play once and rest, but is still playing after 10 s");
        if (!want.restsAfterPlaying && !clip->isPlaying()) throw fail("should keep moving, but stopped");
        if (cls == "ShakeyAnimation" && clip->currentLabel() != "stop") throw fail("a shake must end at \"stop\"");
        if (cls == "ThunderboltIcon") {
            // Each segment loops on itself: "charging" never runs into "charged".
            int charged = def.frameOfLabel("charged");
            // If "charged" began at frame 10, playback from "charging" would have to be on frame 9
            // or lower after the loop, and playback from "charged" on frame 10 or higher.
            bool inCharging = clip->currentFrame() < charged;
            if (inCharging != (start == "charging")) throw fail("segment \"" + start + "\" runs out of itself");
        }
    }
}

}  // namespace

// Returns 2 for a wrong argument count, 1 for any reported problem and 0 once the library is
// written.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr
            << "usage: uiart_check <animations.json> <frames folder> <frames.manifest> <bundle animations.json>\n";
        return 2;
    }
    try {
        fs::path source = argv[1];
        std::string text = readFile(source);
        // With exceptions turned off, a syntax error gives a discarded value, so broken JSON and a
        // missing "clips" object share one message that names the file.
        nlohmann::json library = nlohmann::json::parse(text, nullptr, false);
        if (library.is_discarded() || !library.contains("clips") || !library["clips"].is_object()) {
            throw std::runtime_error(source.string() + ": not a clip library ({\"clips\": {...}})");
        }
        // Declared before clips, which is given its address, so the sheet is destroyed after the
        // library.
        engine::SpriteSheet sheet = packSheet(argv[2], argv[3]);
        engine::ClipLibrary clips;
        clips.load(library, source.string(), &sheet);
        // Remembers the classes met, so that the table can afterwards be searched for ones the
        // library lacks.
        std::set<std::string> present;
        for (const auto& [cls, json] : library["clips"].items()) {
            present.insert(cls);
            auto want = expectations().find(cls);
            if (want == expectations().end())
                throw std::runtime_error(source.string() + ": unexpected clip class \"" + cls + "\"");
            checkClass(source.string(), cls, json, sheet, clips, want->second);
        }
        for (const auto& [cls, want] : expectations())
            if (!present.count(cls))
                throw std::runtime_error(source.string() + ": lacks the clip class \"" + cls + "\"");
        // Nothing is written before this point, so a library that fails a check leaves the
        // previous bundle file untouched.
        fs::path out = argv[4];
        fs::create_directories(out.parent_path());
        std::ofstream o(out, std::ios::binary);
        // Writes the text as it was read rather than the parsed JSON, which keeps its layout and
        // key order.
        o << text;
        if (!o) throw std::runtime_error(out.string() + ": cannot write");
        SDL_Quit();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "uiart_check: " << e.what() << "\n";
        return 1;
    }
}
