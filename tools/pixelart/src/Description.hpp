// One character's text description: its id and its parts, each a set of style words and colours.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/pixelart/src/Palette.hpp"

namespace pixelart {

struct PartValue {
    std::vector<std::string> styles;  // in the order written
    std::vector<Colour> colours;      // in the order written
    std::optional<int> number;
    int line = 0;
};

class Description {
public:
    std::string id;
    std::string file;
    int line = 0;
    std::map<std::string, PartValue> parts;

    bool has(const std::string& key) const { return parts.count(key) != 0; }
    // The first style word of `key`, or `fallback` when the key or its style is absent.
    std::string style(const std::string& key, const std::string& fallback = "") const;
    bool flag(const std::string& key, const std::string& word) const;
    Colour colour(const std::string& key, std::size_t index, Colour fallback) const;
    int number(const std::string& key, int fallback) const;
    // "file:line" of the description, for messages.
    std::string where() const;
};

}  // namespace pixelart
