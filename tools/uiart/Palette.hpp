// The named colours of the interface art, with each colour's darker and lighter neighbour for shading.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace uiart {

class Palette {
public:
    // Reads lines "colour <name> <rrggbb> <darker> <lighter>"; throws naming the file and line.
    static Palette load(const std::string& path);

    // 0xAARRGGBB of a colour name; throws naming the unknown name.
    std::uint32_t colour(const std::string& name) const;
    bool has(const std::string& name) const { return byName_.count(name) != 0; }
    // The darker / lighter neighbour of an opaque palette colour (itself when it has none).
    std::uint32_t darker(std::uint32_t argb) const;
    std::uint32_t lighter(std::uint32_t argb) const;
    // The palette grey nearest in brightness; the outline colour stays as it is.
    std::uint32_t greyed(std::uint32_t argb) const;
    std::uint32_t outline() const { return colour("ink"); }

private:
    struct Entry {
        std::uint32_t argb = 0;
        std::string darker;
        std::string lighter;
    };
    std::map<std::string, Entry> byName_;
    std::map<std::uint32_t, std::string> byColour_;
    std::vector<std::uint32_t> greys_;
};

}  // namespace uiart
