// Files built into the program, found by name.
#include "engine/core/EmbeddedFiles.hpp"

#include <map>

namespace engine {

namespace {
// Made on the first call, so add() works even from code that runs before main. The transparent
// std::less<> lets find() look up a string_view without building a string.
std::map<std::string, std::string_view, std::less<>>& registry() {
    static std::map<std::string, std::string_view, std::less<>> files;
    return files;
}
}  // namespace

// Stores a view, not the bytes; a path added again replaces its earlier entry.
void EmbeddedFiles::add(std::string_view path, const unsigned char* bytes, std::size_t size) {
    registry()[std::string(path)] = std::string_view(reinterpret_cast<const char*>(bytes), size);
}

std::optional<std::string_view> EmbeddedFiles::find(std::string_view path) {
    auto& files = registry();
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> EmbeddedFiles::paths() {
    std::vector<std::string> out;
    for (auto& [path, bytes] : registry()) out.push_back(path);
    return out;
}

}  // namespace engine
