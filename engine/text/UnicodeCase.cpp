// Case tables of the covered blocks, written as the ranges Unicode lays them out in.
#include "engine/text/UnicodeCase.hpp"

#include "engine/text/Utf8.hpp"

namespace engine {

namespace {
// Blocks where capital and small letter alternate: capital at an even (or odd) code point.
bool inPairs(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Maps one code point to one, so ß passes unchanged here and toUpper handles it.
char32_t upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, sitting among the letters without a case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    // Capitals are even in these runs, so an odd code steps back: 0x101 gives 0x100. The next test
    // covers runs with odd capitals, where 0x13A gives 0x139.
    if ((inPairs(c, 0x100, 0x12F) || inPairs(c, 0x132, 0x137) || inPairs(c, 0x14A, 0x177)) && (c & 1)) return c - 1;
    if ((inPairs(c, 0x139, 0x148) || inPairs(c, 0x179, 0x17E)) && !(c & 1)) return c - 1;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if ((inPairs(c, 0x460, 0x481) || inPairs(c, 0x48A, 0x4BF) || inPairs(c, 0x4D0, 0x52F)) && (c & 1)) return c - 1;
    if (inPairs(c, 0x4C1, 0x4CE) && !(c & 1)) return c - 1;
    // This pair's capital, 0x4C0, lies just before the alternating run and its small letter just
    // after.
    if (c == 0x4CF) return 0x4C0;
    return c;
}

// Mirrors upperOf range by range, yet is not a strict inverse: ı goes up to I, which comes down as
// i.
char32_t lowerOf(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0x80) return c;
    // 0xD7 is the multiplication sign, which has no case.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (c == 0x130) return U'i';
    if (c == 0x1E9E) return 0xDF;
    if ((inPairs(c, 0x100, 0x12F) || inPairs(c, 0x132, 0x137) || inPairs(c, 0x14A, 0x177)) && !(c & 1)) return c + 1;
    if ((inPairs(c, 0x139, 0x148) || inPairs(c, 0x179, 0x17E)) && (c & 1)) return c + 1;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if ((inPairs(c, 0x460, 0x481) || inPairs(c, 0x48A, 0x4BF) || inPairs(c, 0x4D0, 0x52F)) && !(c & 1)) return c + 1;
    if (inPairs(c, 0x4C1, 0x4CE) && (c & 1)) return c + 1;
    if (c == 0x4C0) return 0x4CF;
    return c;
}
}  // namespace

char32_t UnicodeCase::upper(char32_t code) { return upperOf(code); }
char32_t UnicodeCase::lower(char32_t code) { return lowerOf(code); }

std::string UnicodeCase::toUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8::decode(utf8)) {
        // One code point becomes two letters, which upperOf cannot return.
        if (c == 0xDF) {
            out += "SS";
            continue;
        }
        Utf8::append(out, upperOf(c));
    }
    return out;
}

std::string UnicodeCase::toLower(std::string_view utf8) {
    std::string out;
    // Only an estimate, since lengths can change: ẞ takes three bytes and ß two.
    out.reserve(utf8.size());
    for (char32_t c : Utf8::decode(utf8)) Utf8::append(out, lowerOf(c));
    return out;
}

}  // namespace engine
