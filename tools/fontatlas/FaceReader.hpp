// Opens a bitmap font face with FreeType and copies glyphs out of its native strikes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/fontatlas/Strike.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace fontatlas {

class FaceReader {
public:
    // Throws std::runtime_error naming the file when FreeType cannot open it.
    explicit FaceReader(const std::string& path);
    ~FaceReader();
    FaceReader(const FaceReader&) = delete;
    FaceReader& operator=(const FaceReader&) = delete;

    std::vector<int> nativeSizes() const;
    bool hasGlyph(char32_t code) const;
    // Copies every listed code point the face carries at this strike (pixels per em).
    // Throws when the face has no such strike or a glyph fails to load.
    Strike read(int size, const std::vector<char32_t>& codes);

private:
    std::string path_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace fontatlas
