// fontatlas: copies the native strikes of the listed bitmap faces (with any digits of our own and
// enlarged copies the list asks for) into glyph atlases (PNG + JSON).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/fontatlas/AtlasWriter.hpp"
#include "tools/fontatlas/DigitArt.hpp"
#include "tools/fontatlas/EnlargedStrike.hpp"
#include "tools/fontatlas/FaceReader.hpp"
#include "tools/fontatlas/FontList.hpp"

using namespace fontatlas;

namespace {
// %04X pads to at least four hex digits and grows beyond that: 0x41 gives "U+0041", 0x1F600 gives
// "U+1F600". Eight digits, the prefix and the terminator take 11 bytes of the buffer.
std::string hex(char32_t code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(code));
    return buf;
}

// The set merges overlapping ranges and sorts the codes. Ranges 0x30-0x39 and 0x35-0x3A give
// eleven codes, 0x30 to 0x3A, each once. A range whose first lies above its last adds nothing.
std::vector<char32_t> expand(const std::vector<std::pair<char32_t, char32_t>>& ranges) {
    std::set<char32_t> codes;
    for (auto [first, last] : ranges)
        for (char32_t c = first; c <= last; ++c) codes.insert(c);
    return {codes.begin(), codes.end()};
}

// Checks the digits share one advance and records it; returns an error text or "".
std::string checkDigits(Strike& strike) {
    int advance = -1;
    for (const auto& g : strike.glyphs) {
        if (g.code < U'0' || g.code > U'9') continue;
        // A negative advance means no digit has been seen yet, so the first digit sets the value
        // that later ones must match. With advances 7, 7, 8 the third digit ends the check, and
        // digitAdvance keeps its old value.
        if (advance < 0) advance = g.advance;
        if (g.advance != advance) return "digits do not share one advance at " + std::to_string(strike.size) + " px";
    }
    strike.digitAdvance = advance;
    return "";
}

struct BuiltFont {
    // Points into the FontList's fonts vector, so that list must outlive this object and its
    // vector must not grow meanwhile.
    const FontEntry* entry;
    std::vector<Strike> strikes;
};
}  // namespace

// Works in two passes: every font is built and checked first, with problems gathered as text, and
// atlases are written only if none were found. Exit codes are 2 for wrong usage, 1 for problems or
// an exception, 0 for success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontatlas FONT_LIST OUTPUT_DIR\n");
        return 2;
    }
    const std::string listPath = argv[1], outDir = argv[2];
    try {
        FontList list = FontList::read(listPath);
        // Each face must have all the needed codes. The wanted ones only join the list handed to
        // FaceReader::read, so a missing one is not reported here.
        std::vector<char32_t> needed = expand(list.need);
        std::vector<char32_t> all = needed;
        for (char32_t c : expand(list.want)) all.push_back(c);
        std::sort(all.begin(), all.end());
        // unique drops only neighbouring duplicates, so the sort has to come first.
        all.erase(std::unique(all.begin(), all.end()), all.end());

        std::vector<std::string> problems;
        std::vector<BuiltFont> built;
        for (const auto& entry : list.fonts) {
            std::string where =
                listPath + ":" + std::to_string(entry.line) + ": font " + entry.asset + " (" + entry.faceFile + ")";
            FaceReader face(entry.faceFile);
            std::vector<std::string> missing;
            for (char32_t c : needed)
                if (!face.hasGlyph(c)) missing.push_back(hex(c));
            if (!missing.empty()) {
                std::string text = where + ": lacks " + std::to_string(missing.size()) + " needed glyph(s):";
                for (const auto& m : missing) text += " " + m;
                problems.push_back(text);
                continue;
            }
            BuiltFont font{&entry, {}};
            std::vector<int> native = face.nativeSizes();
            for (int size : entry.sizes) {
                // Only an exact native size is accepted. After a mismatch the loop goes on, so one
                // run reports every bad size of the font.
                if (std::find(native.begin(), native.end(), size) == native.end()) {
                    std::string text = where + ": has no native " + std::to_string(size) + " px strike (it has";
                    for (int n : native) text += " " + std::to_string(n);
                    problems.push_back(text + ")");
                    continue;
                }
                Strike strike = face.read(size, all);
                // The art goes in before the enlarging and the digit check, so both work on the
                // replaced digits.
                if (size == entry.digitArtSize) DigitArt::read(entry.digitArtFile).drawInto(strike);
                font.strikes.push_back(std::move(strike));
            }
            auto from = std::find_if(font.strikes.begin(), font.strikes.end(),
                                     [&](const Strike& s) { return s.size == entry.enlargeFrom; });
            if (from != font.strikes.end()) {
                // Must be a copy: push_back may reallocate the vector, which would leave the
                // iterator and any reference into it dangling.
                const Strike source = *from;
                for (const Enlargement& e : entry.enlargements) font.strikes.push_back(EnlargedStrike::make(source, e));
            }
            // Enlarged copies were appended behind the native strikes, so the order by size has to
            // be restored here.
            std::sort(font.strikes.begin(), font.strikes.end(),
                      [](const Strike& a, const Strike& b) { return a.size < b.size; });
            if (entry.monoDigits)
                for (Strike& strike : font.strikes) {
                    std::string error = checkDigits(strike);
                    if (!error.empty()) problems.push_back(where + ": " + error);
                }
            built.push_back(std::move(font));
        }
        if (!problems.empty()) {
            for (const auto& p : problems) std::fprintf(stderr, "fontatlas: %s\n", p.c_str());
            std::fprintf(stderr, "fontatlas: no atlas written; fix the face or the list in %s\n", listPath.c_str());
            return 1;
        }
        std::filesystem::create_directories(outDir);
        for (auto& font : built) {
            AtlasWriter writer;
            writer.pack(font.strikes);
            writer.write(outDir, font.entry->asset, std::filesystem::path(font.entry->faceFile).filename().string(),
                         font.strikes);
        }
    } catch (const std::exception& e) {
        // An exception skips the report above, so problems gathered before it are not printed.
        std::fprintf(stderr, "fontatlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
