// The tool's input: which code points every atlas needs and which face and strikes make each font asset.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fontatlas {

struct FontEntry {
    std::string asset;
    std::string faceFile;
    std::vector<int> sizes;
    bool monoDigits = false;
    int line = 0;
};

struct FontList {
    std::vector<std::pair<char32_t, char32_t>> need;
    std::vector<std::pair<char32_t, char32_t>> want;
    std::vector<FontEntry> fonts;

    // Reads the list; throws std::runtime_error naming the file and line when it is malformed.
    static FontList read(const std::string& path);
};

}  // namespace fontatlas
