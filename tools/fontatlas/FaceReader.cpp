// FreeType access for the atlas tool: native strikes only, never scaled outlines.
#include "tools/fontatlas/FaceReader.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace fontatlas {

namespace {
// Reads bitmap glyphs from a font face through FreeType and turns them into cropped images with
// one byte per pixel. The constructor opens the library and the face, and the destructor releases
// them. Reading selects a strike by its rounded pixel size, loads each code point into FreeType's
// glyph slot, unpacks the bitmap and hands it to trim. FreeType gives sizes and metrics in 1/64
// pixel, so adding 32 before the shift rounds to the nearest pixel: 850 becomes 13 and 864 becomes
// 14.
int pixelsPerEm(const FT_Bitmap_Size& s) { return static_cast<int>((s.y_ppem + 32) >> 6); }

// Crops the bitmap to its lit pixels and shifts the bearings by what was cut off. With left = 1
// and two empty columns, bearingX becomes 3; with top = 9 and one empty row, bearingY becomes 8.
void trim(GlyphImage& g, const std::vector<std::uint8_t>& lit, int w, int h, int left, int top) {
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (lit[static_cast<std::size_t>(y * w + x)]) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < 0) return;  // blank glyph (space): advance only
    g.width = maxX - minX + 1;
    g.height = maxY - minY + 1;
    g.bearingX = left + minX;
    g.bearingY = top - minY;
    g.lit.resize(static_cast<std::size_t>(g.width * g.height));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.lit[static_cast<std::size_t>(y * g.width + x)] = lit[static_cast<std::size_t>((y + minY) * w + x + minX)];
}
}  // namespace

FaceReader::FaceReader(const std::string& path) : path_(path) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
        // The destructor does not run when a constructor throws, so each failure has to release
        // what was opened so far.
        FT_Done_FreeType(library_);
        throw std::runtime_error(path + ": FreeType cannot open this font face (missing file or unknown format)");
    }
    // Makes later lookups take Unicode code points.
    if (FT_Select_Charmap(face_, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
        throw std::runtime_error(path + ": the face has no Unicode character map");
    }
}

FaceReader::~FaceReader() {
    // The face belongs to the library, so it goes first.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

std::vector<int> FaceReader::nativeSizes() const {
    std::vector<int> sizes;
    for (int i = 0; i < face_->num_fixed_sizes; ++i) sizes.push_back(pixelsPerEm(face_->available_sizes[i]));
    return sizes;
}

// FreeType returns index 0 for a code point that the face does not map.
bool FaceReader::hasGlyph(char32_t code) const { return FT_Get_Char_Index(face_, code) != 0; }

Strike FaceReader::read(int size, const std::vector<char32_t>& codes) {
    int index = -1;
    // Compares the same rounded sizes that nativeSizes reports. If two strikes round to one size,
    // the later one wins.
    for (int i = 0; i < face_->num_fixed_sizes; ++i)
        if (pixelsPerEm(face_->available_sizes[i]) == size) index = i;
    if (index < 0) throw std::runtime_error(path_ + ": no native strike of " + std::to_string(size) + " px");
    // The metrics and glyph loads below refer to the selected strike, so this must come first.
    if (FT_Select_Size(face_, index) != 0)
        throw std::runtime_error(path_ + ": cannot select the " + std::to_string(size) + " px strike");

    Strike strike;
    strike.size = size;
    strike.ascent = static_cast<int>((face_->size->metrics.ascender + 32) >> 6);
    // FreeType's descender is negative below the baseline. It is negated to give a positive depth:
    // -192 becomes 3 pixels.
    strike.descent = static_cast<int>((-face_->size->metrics.descender + 32) >> 6);
    // Taken as the sum of the rounded values; the line height stored in the face is not used.
    strike.lineHeight = strike.ascent + strike.descent;
    for (char32_t code : codes) {
        FT_UInt glyphIndex = FT_Get_Char_Index(face_, code);
        // Code points the face lacks are skipped without an error, so the result can be shorter
        // than the list. A caller that requires one can ask hasGlyph.
        if (glyphIndex == 0) continue;
        if (FT_Load_Glyph(face_, glyphIndex, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) != 0)
            throw std::runtime_error(path_ + ": cannot load the glyph of code point " + std::to_string(code));
        // The slot is overwritten by the next load, so its pixels are copied out within this pass.
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        std::vector<std::uint8_t> lit(static_cast<std::size_t>(w * h), 0);
        for (int y = 0; y < h; ++y) {
            // The pitch is the byte distance between rows. It can exceed the bytes in use and can
            // be negative, hence the signed offset.
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < w; ++x) {
                // Mono bitmaps hold eight pixels per byte, leftmost in the highest bit: x = 10 is
                // bit 5 of byte 1. Other modes are read as one byte per pixel, lit from 128 up.
                bool on =
                    bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0 : row[x] >= 128;
                lit[static_cast<std::size_t>(y * w + x)] = on ? 1 : 0;
            }
        }
        GlyphImage g;
        g.code = code;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        trim(g, lit, w, h, slot->bitmap_left, slot->bitmap_top);
        strike.glyphs.push_back(std::move(g));
    }
    return strike;
}

}  // namespace fontatlas
