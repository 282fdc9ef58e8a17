// Shelf packing, the 1-bit PNG and the JSON description of a font atlas.
#include "tools/fontatlas/AtlasWriter.hpp"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace fontatlas {

namespace {
// Lays out the glyph bitmaps of all strikes in one image and saves them as a 1-bit PNG with a JSON
// description beside it. The pack step tries growing image widths with shelfPack, then stores the
// positions in the glyphs and the image size in width_ and height_. Writing reads both, so pack
// must run first, and on the same strikes. The pixels and the JSON coordinates come from the same
// atlasX and atlasY, which keeps the two files in step.
constexpr int padding = 1;

// Rows of glyphs left to right; returns the height used at this width.
int shelfPack(std::vector<Strike>& strikes, int width, bool place) {
    // Starting at the padding keeps a clear border of one pixel at the left and top edges.
    int x = padding, y = padding, rowHeight = 0;
    for (auto& strike : strikes)
        for (auto& g : strike.glyphs) {
            // Blank glyphs such as the space take no room, and their atlas position is left
            // untouched.
            if (g.width == 0) continue;
            // A glyph needs padding on both sides: at width 64 a glyph of 62 pixels fits and one
            // of 63 does not. The -1 makes pack go on to the next width.
            if (g.width + 2 * padding > width) return -1;
            // Starts a new shelf when the glyph and its right padding would cross the edge. With
            // width 64 and x at 60, a 3 pixel glyph ends exactly at 64 and stays, while a 4 pixel
            // one wraps. The check above ensures that it fits on the fresh shelf.
            if (x + g.width + padding > width) {
                x = padding;
                y += rowHeight + padding;
                rowHeight = 0;
            }
            // The dry run and the placing run share all other arithmetic, so the positions match
            // the height that was measured.
            if (place) g.atlasX = x, g.atlasY = y;
            x += g.width + padding;
            rowHeight = std::max(rowHeight, g.height);
        }
    // Adds the last shelf, which no wrap has closed, and the bottom border. Without any inked
    // glyph this gives 2, still a valid height.
    return y + rowHeight + padding;
}
}  // namespace

// Doubles the width from 64 until the glyphs fit in an image no taller than it is wide. The height
// is kept as measured, not rounded up to a power of two.
void AtlasWriter::pack(std::vector<Strike>& strikes) {
    for (int width = 64; width <= 4096; width *= 2) {
        int height = shelfPack(strikes, width, false);
        if (height > 0 && height <= width) {
            // Positions are stored only once a width is accepted, so a failed pack changes neither
            // the strikes nor the stored size.
            shelfPack(strikes, width, true);
            width_ = width;
            height_ = height;
            return;
        }
    }
    throw std::runtime_error("the glyphs do not fit an atlas of 4096 x 4096 pixels");
}

void AtlasWriter::write(const std::string& dir, const std::string& asset, const std::string& source,
                        const std::vector<Strike>& strikes) const {
    writePng(dir + "/" + asset + ".png", strikes);
    writeJson(dir + "/" + asset + ".json", asset, source, strikes);
}

void AtlasWriter::writePng(const std::string& path, const std::vector<Strike>& strikes) const {
    // One byte per pixel holds the palette index, 0 or 1; the bits are packed later, row by row.
    std::vector<std::uint8_t> index(static_cast<std::size_t>(width_ * height_), 0);
    for (const auto& strike : strikes)
        for (const auto& g : strike.glyphs)
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    if (g.lit[static_cast<std::size_t>(y * g.width + x)])
                        index[static_cast<std::size_t>((g.atlasY + y) * width_ + g.atlasX + x)] = 1;

    // The smart pointer closes the file on each way out, including the throws below.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot write the atlas");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Catches a failure of either create call, since info stays null when png is null.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error(path + ": libpng could not start");
    }
    // Eight pixels share a byte, rounded up: 64 pixels take 8 bytes. The buffer is built before
    // setjmp so that a jump back does not skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>((width_ + 7) / 8));
    // With no error handlers given, libpng reports an error by jumping back here, where setjmp
    // then returns nonzero. Every libpng call that can fail this way has to come after this point.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(path + ": libpng failed while writing");
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    // Palette of two: 0 transparent, 1 opaque white.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 1,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[2] = {{0, 0, 0}, {255, 255, 255}};
    png_set_PLTE(png, info, palette, 2);
    png_byte alpha[2] = {0, 255};
    // One alpha value per palette entry. It must be set before png_write_info, which writes the
    // header chunks.
    png_set_tRNS(png, info, alpha, 2, nullptr);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
        // Bits are only ever switched on below, so those of the previous row have to be cleared
        // first.
        std::fill(row.begin(), row.end(), 0);
        // The leftmost pixel is the highest bit: x = 10 goes to byte 1 with mask 0x80 >> 2, which
        // is 0x20.
        for (int x = 0; x < width_; ++x)
            if (index[static_cast<std::size_t>(y * width_ + x)])
                row[static_cast<std::size_t>(x >> 3)] |= static_cast<png_byte>(0x80 >> (x & 7));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void AtlasWriter::writeJson(const std::string& path, const std::string& asset, const std::string& source,
                            const std::vector<Strike>& strikes) const {
    // The ordered variant keeps keys in the order they are assigned, so reordering these lines
    // changes the output file.
    nlohmann::ordered_json doc;
    doc["family"] = asset;
    doc["source"] = source;
    doc["image"] = asset + ".png";
    doc["imageWidth"] = width_;
    doc["imageHeight"] = height_;
    doc["strikes"] = nlohmann::ordered_json::array();
    for (const auto& strike : strikes) {
        nlohmann::ordered_json s;
        s["size"] = strike.size;
        s["ascent"] = strike.ascent;
        s["descent"] = strike.descent;
        s["lineHeight"] = strike.lineHeight;
        // The key is left out when there is no positive value, so a reader has to treat it as
        // optional.
        if (strike.digitAdvance > 0) s["digitAdvance"] = strike.digitAdvance;
        s["glyphs"] = nlohmann::ordered_json::array();
        // Blank glyphs are listed too, because their advance still moves the pen.
        for (const auto& g : strike.glyphs) {
            nlohmann::ordered_json j;
            // Written as a number, so 'A' becomes 65.
            j["code"] = static_cast<std::uint32_t>(g.code);
            j["x"] = g.atlasX;
            j["y"] = g.atlasY;
            j["w"] = g.width;
            j["h"] = g.height;
            j["bearingX"] = g.bearingX;
            j["bearingY"] = g.bearingY;
            j["advance"] = g.advance;
            s["glyphs"].push_back(std::move(j));
        }
        doc["strikes"].push_back(std::move(s));
    }
    // Binary mode keeps the final newline a single byte on every platform.
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(path + ": cannot write the atlas description");
    out << doc.dump() << '\n';
    if (!out) throw std::runtime_error(path + ": write failed");
}

}  // namespace fontatlas
