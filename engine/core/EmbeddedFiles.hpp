// Files built into the binary (the data files the game parses at start), looked up by path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class EmbeddedFiles {
public:
    // Called by the generated registration code; `bytes` must live for the program's life.
    static void add(std::string_view path, const unsigned char* bytes, std::size_t size);
    static std::optional<std::string_view> find(std::string_view path);
    static std::vector<std::string> paths();
};

}  // namespace engine
