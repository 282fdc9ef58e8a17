// Parses the text files of small pictures.
#include "tools/uiart/PixelMapSet.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace uiart {

// A non-empty current means that a map block is open. The keys belong to this call, so each file
// must bring its own, while the finished maps gather in maps_ over all files.
void PixelMapSet::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open");
    std::map<char, std::string> keys{{'.', ""}, {'#', "#"}};
    std::string line, current;
    std::vector<std::string> rows;
    int lineNo = 0, startLine = 0;
    // Closes the open block: turns its rows into cells, stores the map and clears current, so that
    // the next line is read as a command again.
    auto finish = [&]() {
        PixelMap m;
        m.height = static_cast<int>(rows.size());
        // The longest row sets the width. Shorter rows are transparent on the right: after "##"
        // and "####" the last two cells of the first row stay "".
        for (const auto& r : rows) m.width = std::max(m.width, static_cast<int>(r.size()));
        if (m.width == 0)
            throw std::runtime_error(path + ":" + std::to_string(startLine) + ": map \"" + current + "\" is empty");
        m.cells.assign(static_cast<std::size_t>(m.width * m.height), "");
        for (int y = 0; y < m.height; ++y) {
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                char c = rows[y][x];
                auto k = keys.find(c);
                if (k == keys.end()) {
                    throw std::runtime_error(path + ":" + std::to_string(startLine + 1 + y) + ": map \"" + current +
                                             "\" uses the character '" + std::string(1, c) + "', which has no key");
                }
                // Stores the colour's name, not its value; the name is not compared with any
                // palette here.
                m.cells[static_cast<std::size_t>(y * m.width + x)] = k->second;
            }
        }
        if (maps_.count(current))
            throw std::runtime_error(path + ":" + std::to_string(startLine) + ": map \"" + current +
                                     "\" is defined twice");
        maps_[current] = std::move(m);
        rows.clear();
        current.clear();
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Inside a map each line is taken whole, so spaces and ';' are picture characters and a
        // blank line is an empty row. Only a line that is exactly "end" closes the block.
        if (!current.empty()) {
            if (line == "end") {
                finish();
            } else {
                rows.push_back(line);
            }
            continue;
        }
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == ';') continue;
        if (kind == "key") {
            std::string ch, colour;
            if (!(words >> ch >> colour) || ch.size() != 1)
                throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected \"key <char> <colour>\"");
            keys[ch[0]] = colour;
        } else if (kind == "map") {
            if (!(words >> current))
                throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": a map needs a name");
            // Kept for errors found at the end of the block and for working out row numbers.
            startLine = lineNo;
        } else {
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": unknown line kind \"" + kind + "\"");
        }
    }
    if (!current.empty())
        throw std::runtime_error(path + ":" + std::to_string(startLine) + ": map \"" + current + "\" has no \"end\"");
}

// The reference stays valid when more files are loaded, since std::map does not move its entries.
// The error names only the picture; drawFrame adds the position.
const PixelMap& PixelMapSet::get(const std::string& name) const {
    auto it = maps_.find(name);
    if (it == maps_.end()) throw std::runtime_error("unknown picture \"" + name + "\"");
    return it->second;
}

}  // namespace uiart
