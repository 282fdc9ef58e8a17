// Reads the palette file and answers shading questions about its colours.
#include "tools/uiart/Palette.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace uiart {

namespace {
// Weighted sum of red, green and blue from 0 to 255, ignoring alpha. The weights add up to 1000:
// pure green gives 149, pure red 76 and pure blue 29.
int brightness(std::uint32_t c) {
    int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return (r * 299 + g * 587 + b * 114) / 1000;
}
}  // namespace

// Colours may name neighbours defined further down, because those names are checked only after the
// whole file is read.
Palette Palette::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the palette");
    Palette p;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#') continue;
        std::string where = path + ":" + std::to_string(lineNo) + ": ";
        if (kind == "colour") {
            std::string name, hex, darker, lighter;
            if (!(words >> name >> hex >> darker >> lighter) || hex.size() != 6) {
                throw std::runtime_error(where + "expected \"colour <name> <rrggbb> <darker> <lighter>\"");
            }
            Entry e;
            // Alpha is always set to full, so "102030" is stored as 0xFF102030. The reverse lookup
            // relies on its keys being opaque.
            e.argb = 0xFF000000u | static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
            e.darker = darker;
            e.lighter = lighter;
            p.byName_[name] = e;
            // If two names share one value, the later one takes this entry, and shading that value
            // follows its neighbours.
            p.byColour_[e.argb] = name;
        } else if (kind == "greys") {
            std::string name;
            while (words >> name) {
                // Unlike neighbours, greys must already be defined above this line. Testing here
                // gives the error its line number.
                if (!p.has(name)) throw std::runtime_error(where + "unknown colour \"" + name + "\" in greys");
                p.greys_.push_back(p.colour(name));
            }
        } else {
            throw std::runtime_error(where + "unknown line kind \"" + kind + "\"");
        }
    }
    // Once this holds, darker() and lighter() can look up a neighbour without failing.
    for (const auto& [name, e] : p.byName_) {
        if (!p.has(e.darker) || !p.has(e.lighter)) {
            throw std::runtime_error(path + ": colour \"" + name + "\" names an unknown neighbour");
        }
    }
    // greyed() starts from the first grey, so the list must not be empty.
    if (p.greys_.empty()) throw std::runtime_error(path + ": needs a \"greys\" line");
    if (!p.has("ink")) throw std::runtime_error(path + ": needs the outline colour \"ink\"");
    return p;
}

std::uint32_t Palette::colour(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::runtime_error("unknown colour \"" + name + "\"");
    return it->second.argb;
}

// The lookup ignores alpha and the result keeps it: 0x80102030 is found as 0xFF102030 and returns
// the neighbour's red, green and blue with alpha 0x80.
std::uint32_t Palette::darker(std::uint32_t argb) const {
    auto it = byColour_.find(argb | 0xFF000000u);
    if (it == byColour_.end()) return argb;
    return (argb & 0xFF000000u) | (colour(byName_.at(it->second).darker) & 0x00FFFFFFu);
}

std::uint32_t Palette::lighter(std::uint32_t argb) const {
    auto it = byColour_.find(argb | 0xFF000000u);
    if (it == byColour_.end()) return argb;
    return (argb & 0xFF000000u) | (colour(byName_.at(it->second).lighter) & 0x00FFFFFFu);
}

std::uint32_t Palette::greyed(std::uint32_t argb) const {
    // Compared without alpha, so a half-transparent outline pixel is left alone too.
    if ((argb | 0xFF000000u) == outline()) return argb;
    int b = brightness(argb);
    std::uint32_t best = greys_.front();
    int bestDistance = 1 << 30;
    for (std::uint32_t g : greys_) {
        int d = std::abs(brightness(g) - b);
        // On a tie the grey listed first wins: for brightness 80, greys of 60 and 100 are equally
        // far, and the earlier one is kept.
        if (d < bestDistance) {
            bestDistance = d;
            best = g;
        }
    }
    return (argb & 0xFF000000u) | (best & 0x00FFFFFFu);
}

}  // namespace uiart
