// The tool's input: which code points every atlas needs and which face and strikes make each font asset.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fontatlas {

// A copy of a native strike enlarged `times` over, named by `size` (the size the engine picks it
// for), whose digits advance `digitAdvance` pixels.
struct Enlargement {
    int size = 0;
    int times = 0;
    int digitAdvance = 0;
};

struct FontEntry {
    std::string asset;
    std::string faceFile;
    std::vector<int> sizes;
    bool monoDigits = false;
    int line = 0;
    // Our own digits, drawn over the face's in the native strike `digitArtSize` (none when empty).
    std::string digitArtFile;
    int digitArtSize = 0;
    // Enlarged copies of the native strike `enlargeFrom`.
    int enlargeFrom = 0;
    std::vector<Enlargement> enlargements;
};

struct FontList {
    std::vector<std::pair<char32_t, char32_t>> need;
    std::vector<std::pair<char32_t, char32_t>> want;
    std::vector<FontEntry> fonts;

    // Reads the list; throws std::runtime_error naming the file and line when it is malformed.
    // File names in it are taken relative to the list's folder unless absolute.
    static FontList read(const std::string& path);
};

}  // namespace fontatlas
