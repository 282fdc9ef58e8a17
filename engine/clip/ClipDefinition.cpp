// Reads one clip class of a clip library file and checks its frames, labels and gotos.
#include "engine/clip/ClipDefinition.hpp"

#include <cstdint>
#include <string>

#include "engine/clip/SpriteSheet.hpp"
#include "engine/core/AssetError.hpp"

namespace engine {

// Turns the JSON of one clip class into a flat list of frames, with held frames written out as
// copies, so that playback needs no repeat counts. fromJson() supplies the error maker and
// readChecked() does the reading, stopping at the first fault. Jumps are checked last, against the
// finished list. Frame numbers are 1-based throughout, 0 meaning none, and when two frames share a
// label the first one wins.
int ClipDefinition::frameOfLabel(const std::string& label) const {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].label == label) return static_cast<int>(i) + 1;
    }
    return 0;
}

namespace {
// Falls back silently when the value is missing or not a number, unlike json's value(), which
// throws on a wrong type.
double numberOr(const nlohmann::json& j, const char* key, double fallback) {
    return j.contains(key) && j[key].is_number() ? j[key].get<double>() : fallback;
}

// A held frame may stand for at most ten minutes of frames, and so may a whole timeline.
constexpr std::int64_t maxRepeat = 36000;
constexpr std::int64_t maxFrames = 36000;

// `fail` only builds the exception, so each call has to be thrown. A null `sheet` skips the check
// of image names.
template <class Fail>
ClipDefinition readChecked(const std::string& className, const nlohmann::json& json, const Fail& fail,
                           const SpriteSheet* sheet) {
    if (!json.is_object() || !json.contains("frames") || !json["frames"].is_array() || json["frames"].empty()) {
        throw fail("needs a non-empty \"frames\" array");
    }
    ClipDefinition def;
    def.className = className;
    if (json.contains("children")) {
        if (!json["children"].is_array()) throw fail("\"children\" must be an array");
        for (const auto& c : json["children"]) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string())
                throw fail("a child lacks its \"name\"");
            ClipChild child;
            child.name = c["name"].get<std::string>();
            child.kind = c.value("kind", std::string("sprite"));
            if (child.kind != "sprite" && child.kind != "text")
                throw fail("child \"" + child.name + "\" has an unknown kind");
            child.x = numberOr(c, "x", 0);
            child.y = numberOr(c, "y", 0);
            def.children.push_back(child);
        }
    }
    for (const auto& f : json["frames"]) {
        if (!f.is_object()) throw fail("a frame must be an object");
        ClipFrame frame;
        if (f.contains("images")) {
            if (!f["images"].is_array()) throw fail("\"images\" must be an array");
            for (const auto& img : f["images"]) {
                if (!img.contains("frame") || !img["frame"].is_string()) throw fail("an image lacks its \"frame\"");
                ClipImage image{img["frame"].get<std::string>(), numberOr(img, "x", 0), numberOr(img, "y", 0)};
                if (sheet && !sheet->has(image.frame))
                    throw fail("names the missing sheet frame \"" + image.frame + "\"");
                frame.images.push_back(image);
            }
        }
        frame.label = f.value("label", std::string());
        frame.stop = f.value("stop", false);
        if (f.contains("goto")) {
            if (f["goto"].is_string()) {
                frame.gotoLabel = f["goto"].get<std::string>();
            } else if (f["goto"].is_number_integer()) {
                const auto number = f["goto"].get<std::int64_t>();
                // The timeline's length is not known yet, so this only bounds the number and keeps
                // the cast to int in range. The exact check follows once all frames are read.
                if (number < 1 || number > maxFrames) throw fail("jumps to a frame it does not have");
                frame.gotoFrame = static_cast<int>(number);
            } else {
                throw fail("\"goto\" must be a label or a frame number");
            }
        }
        if (f.contains("place")) {
            if (!f["place"].is_object()) throw fail("\"place\" must be an object");
            for (const auto& [name, at] : f["place"].items()) {
                frame.children[name] = {numberOr(at, "x", 0), numberOr(at, "y", 0)};
            }
        }
        // Checked first because value() would quietly cut 2.5 down to 2.
        if (f.contains("repeat") && !f["repeat"].is_number_integer()) throw fail("\"repeat\" must be a whole number");
        const std::int64_t repeat = f.value("repeat", std::int64_t{1});
        if (repeat < 1 || repeat > maxRepeat) {
            throw fail("\"repeat\" must be from 1 to " + std::to_string(maxRepeat));
        }
        // Tested before any copy is made, so an oversized timeline is refused without being built.
        if (static_cast<std::int64_t>(def.frames.size()) + repeat > maxFrames) {
            throw fail("has more than " + std::to_string(maxFrames) + " frames");
        }
        def.frames.push_back(frame);
        // A held frame repeats its pictures; its label, stop and jump belong to its first and last copy.
        for (std::int64_t i = 1; i < repeat; ++i) {
            // With repeat 3, label "a", a stop and a goto "b", the first copy keeps the label and
            // the stop, the second has pictures and placements only, and the third has the goto.
            // With repeat 1 the loop does not run and the frame keeps everything.
            ClipFrame copy = frame;
            copy.label.clear();
            // A stop on every copy would halt the clip again one frame after each play().
            copy.stop = false;
            // back() is the copy before this one; on the first pass that is the original frame,
            // whose jump would otherwise cut the hold short.
            def.frames.back().gotoLabel.clear();
            def.frames.back().gotoFrame = 0;
            if (i == repeat - 1) {
                copy.gotoLabel = frame.gotoLabel;
                copy.gotoFrame = frame.gotoFrame;
            } else {
                copy.gotoLabel.clear();
                copy.gotoFrame = 0;
            }
            def.frames.push_back(copy);
        }
    }
    // Waits for the whole list because a jump may go forward to a frame or label read later.
    // Numbers count the written-out copies: after a first frame with repeat 3, the next frame in
    // the file is number 4.
    for (const auto& frame : def.frames) {
        if (!frame.gotoLabel.empty() && def.frameOfLabel(frame.gotoLabel) == 0) {
            throw fail("jumps to the unknown label \"" + frame.gotoLabel + "\"");
        }
        if (frame.gotoFrame < 0 || frame.gotoFrame > static_cast<int>(def.frames.size())) {
            throw fail("jumps to a frame it does not have");
        }
    }
    return def;
}
}  // namespace

ClipDefinition ClipDefinition::fromJson(const std::string& className, const nlohmann::json& json,
                                        const std::string& fileName, const SpriteSheet* sheet) {
    // Captures by reference, which is fine as it is used only during this call.
    auto fail = [&](const std::string& what) { return AssetError(fileName + ": clip \"" + className + "\": " + what); };
    // A value of the wrong kind (a number for a label, say) is named like any other fault.
    try {
        return readChecked(className, json, fail, sheet);
    } catch (const nlohmann::json::exception& e) {
        // Only json's own exceptions are reworded; an AssetError thrown by readChecked() passes
        // through as it is.
        throw fail(std::string("has a value of the wrong type (") + e.what() + ")");
    }
}

}  // namespace engine
