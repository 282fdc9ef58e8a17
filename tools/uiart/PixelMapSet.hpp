// Small pictures written as rows of characters (icons and glyphs), read from text files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace uiart {

// One picture: each cell is a palette colour name, "" for transparent, or "#" for the colour
// chosen where the picture is stamped.
struct PixelMap {
    int width = 0;
    int height = 0;
    std::vector<std::string> cells;  // row-major, width * height
    const std::string& at(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

class PixelMapSet {
public:
    // Adds the maps of a file: "key <char> <colour>" lines, then blocks "map <name>", rows, "end".
    // '.' is transparent and '#' takes the stamp colour. Throws naming the file and line.
    void load(const std::string& path);
    const PixelMap& get(const std::string& name) const;
    bool has(const std::string& name) const { return maps_.count(name) != 0; }

private:
    std::map<std::string, PixelMap> maps_;
};

}  // namespace uiart
