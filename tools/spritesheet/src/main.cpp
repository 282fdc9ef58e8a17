// spritesheet: packs every PNG of a frames folder into one sheet picture and its JSON description.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/graphics/BitmapData.hpp"
#include "tools/spritesheet/src/ShelfPacker.hpp"

namespace fs = std::filesystem;
using spritesheet::Placement;

namespace {

// Reads the PNG frames into a map keyed by file stem, lets ShelfPacker place them by size alone,
// then copies each picture to its place and records the same rectangle in the JSON. The map and
// the packer's final sort both order by name, so the result does not depend on the order in which
// the folder is listed. Problems are thrown as exceptions from run() and become a message and exit
// code 1 in main().
constexpr int sheetWidth = 1024;
constexpr int maxSheetHeight = 4096;
constexpr int gap = 1;

// Names end up in the JSON, and the library's dump() throws on invalid UTF-8; checking here lets
// the message name the file.
bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow: 0xC3 gives 1, while a stray
        // continuation byte such as 0xA9 gives -1.
        int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

int run(const std::string& framesDir, const std::string& outPng, const std::string& outJson) {
    if (!fs::is_directory(framesDir)) throw std::runtime_error(framesDir + ": the frames folder does not exist");
    std::map<std::string, engine::BitmapData> frames;
    for (const auto& entry : fs::directory_iterator(framesDir)) {
        // The extension match is exact, so a file ending in .PNG is skipped.
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        std::string name = entry.path().stem().string();
        std::string file = entry.path().string();
        if (name.empty()) throw std::runtime_error(file + ": a frame needs a name");
        if (!validUtf8(name)) throw std::runtime_error(file + ": the frame name is not UTF-8");
        // Read the bytes ourselves: decodePng releases its SDL stream, loadPng (as of now) does not.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Catches a file that could not be opened: the stream is then failed without being at its
        // end.
        if (!in && !in.eof()) throw std::runtime_error(file + ": cannot read");
        engine::BitmapData bitmap = engine::BitmapData::decodePng(bytes.data(), bytes.size(), file);
        if (bitmap.isEmpty()) throw std::runtime_error(file + ": the picture is empty");
        frames.emplace(name, std::move(bitmap));
    }
    if (frames.empty()) throw std::runtime_error(framesDir + ": no PNG frames to pack");
    std::vector<Placement> items;
    for (const auto& [name, bitmap] : frames) items.push_back({name, 0, 0, bitmap.width(), bitmap.height()});
    int height = 0;
    items = spritesheet::ShelfPacker(sheetWidth, gap).pack(items, height);
    // Checked before the sheet is allocated.
    if (height > maxSheetHeight)
        throw std::runtime_error(framesDir + ": the frames need a sheet " + std::to_string(height) +
                                 " px tall, more than " + std::to_string(maxSheetHeight));
    engine::BitmapData sheet(sheetWidth, height);
    // The ordered variant keeps keys in insertion order instead of sorting them.
    nlohmann::ordered_json json;
    json["frames"] = nlohmann::ordered_json::array();
    for (const auto& p : items) {
        const auto& bitmap = frames.at(p.name);
        sheet.copyPixels(bitmap, {0, 0, p.w, p.h}, p.x, p.y);
        json["frames"].push_back({{"filename", p.name}, {"frame", {{"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}}}});
    }
    // Only the picture's file name is stored, so the pair can be moved together.
    json["meta"] = {{"image", fs::path(outPng).filename().string()}, {"size", {{"w", sheetWidth}, {"h", height}}}};
    fs::create_directories(fs::path(outPng).parent_path());
    sheet.savePng(outPng);
    std::ofstream out(outJson, std::ios::binary);
    out << json.dump(1) << "\n";
    // A failed open is caught here too, since output to a failed stream leaves it failed.
    if (!out) throw std::runtime_error(outJson + ": cannot write");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: spritesheet FRAMES_FOLDER SHEET.png SHEET.json\n");
        return 2;
    }
    try {
        return run(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spritesheet: %s\n", e.what());
        return 1;
    }
}
