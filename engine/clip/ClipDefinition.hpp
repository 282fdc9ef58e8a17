// The timeline of one clip class: frames of sheet images, labels, stops and jumps, named children.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class SpriteSheet;

struct ClipImage {
    std::string frame;  // sprite-sheet frame name
    double x = 0;       // offset from the clip's registration point
    double y = 0;
};

struct ClipChildPlacement {
    double x = 0;
    double y = 0;
};

struct ClipFrame {
    std::vector<ClipImage> images;
    std::string label;
    bool stop = false;                                   // the timeline stops on entering this frame
    std::string gotoLabel;                               // on leaving this frame, jump to this label (a loop)
    int gotoFrame = 0;                                   // or to this frame number (1-based), when no label is given
    std::map<std::string, ClipChildPlacement> children;  // where named children stand on this frame
};

struct ClipChild {
    std::string name;
    std::string kind = "sprite";  // "sprite" or "text"
    double x = 0;
    double y = 0;
};

struct ClipDefinition {
    std::string className;
    std::vector<ClipFrame> frames;  // at least one
    std::vector<ClipChild> children;

    // The 1-based frame of a label; 0 when there is none.
    int frameOfLabel(const std::string& label) const;

    // Reads one clip class from the library JSON; `sheet` (when given) must hold every image.
    // Throws AssetError naming `fileName`, the class and what is wrong.
    static ClipDefinition fromJson(const std::string& className, const nlohmann::json& json,
                                   const std::string& fileName, const SpriteSheet* sheet);
};

}  // namespace engine
