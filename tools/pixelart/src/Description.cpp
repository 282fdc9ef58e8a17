// One character's text description: its id and its parts, each a set of style words and colours.
#include "tools/pixelart/src/Description.hpp"

#include <algorithm>

namespace pixelart {

// Looks up a part by key and answers with the caller's fallback, or false for a flag, when the key
// or that kind of value is absent, so a painter can ask without checking first.
std::string Description::style(const std::string& key, const std::string& fallback) const {
    auto it = parts.find(key);
    if (it == parts.end() || it->second.styles.empty()) return fallback;
    return it->second.styles.front();
}

bool Description::flag(const std::string& key, const std::string& word) const {
    auto it = parts.find(key);
    if (it == parts.end()) return false;
    const auto& s = it->second.styles;
    return std::find(s.begin(), s.end(), word) != s.end();
}

// The index counts colours alone, in the order written; with two colours, index 2 gives the
// fallback.
Colour Description::colour(const std::string& key, std::size_t index, Colour fallback) const {
    auto it = parts.find(key);
    if (it == parts.end() || index >= it->second.colours.size()) return fallback;
    return it->second.colours[index];
}

int Description::number(const std::string& key, int fallback) const {
    auto it = parts.find(key);
    if (it == parts.end() || !it->second.number) return fallback;
    return *it->second.number;
}

std::string Description::where() const { return file + ":" + std::to_string(line); }

}  // namespace pixelart
