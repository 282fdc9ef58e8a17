// The DawnBringer 32 colours by the names our descriptions use, with each colour's shade and light.
#include "tools/pixelart/src/Palette.hpp"

#include <array>

namespace pixelart {

namespace {
// One row of the table that the lookups below scan from the top. shade and light are stored as
// colours, not as row numbers, and each is itself the colour of some row, so a result can be
// looked up again.
struct Entry {
    const char* name;
    Colour colour;
    Colour shade;
    Colour light;
};

// Keep the size equal to the number of rows: a missing row would leave a null name for byName to
// compare with. The colours are all different, so a search by colour can match only one row. Black
// is its own shade and white its own light, which ends those chains.
constexpr std::array<Entry, 32> entries{{
    {"black", 0xFF000000, 0xFF000000, 0xFF222034},  {"ink", 0xFF222034, 0xFF000000, 0xFF45283C},
    {"plum", 0xFF45283C, 0xFF222034, 0xFF663931},   {"darkbrown", 0xFF663931, 0xFF45283C, 0xFF8F563B},
    {"brown", 0xFF8F563B, 0xFF663931, 0xFFD9A066},  {"orange", 0xFFDF7126, 0xFF8F563B, 0xFFFBF236},
    {"tan", 0xFFD9A066, 0xFF8F563B, 0xFFEEC39A},    {"skin", 0xFFEEC39A, 0xFFD9A066, 0xFFFFFFFF},
    {"yellow", 0xFFFBF236, 0xFFDF7126, 0xFFFFFFFF}, {"lime", 0xFF99E550, 0xFF6ABE30, 0xFFFFFFFF},
    {"green", 0xFF6ABE30, 0xFF37946E, 0xFF99E550},  {"teal", 0xFF37946E, 0xFF4B692F, 0xFF6ABE30},
    {"forest", 0xFF4B692F, 0xFF323C39, 0xFF6ABE30}, {"mud", 0xFF524B24, 0xFF222034, 0xFF8A6F30},
    {"slate", 0xFF323C39, 0xFF222034, 0xFF595652},  {"navy", 0xFF3F3F74, 0xFF222034, 0xFF5B6EE1},
    {"denim", 0xFF306082, 0xFF3F3F74, 0xFF639BFF},  {"blue", 0xFF5B6EE1, 0xFF3F3F74, 0xFF639BFF},
    {"sky", 0xFF639BFF, 0xFF5B6EE1, 0xFFCBDBFC},    {"cyan", 0xFF5FCDE4, 0xFF306082, 0xFFCBDBFC},
    {"ice", 0xFFCBDBFC, 0xFF9BADB7, 0xFFFFFFFF},    {"white", 0xFFFFFFFF, 0xFFCBDBFC, 0xFFFFFFFF},
    {"silver", 0xFF9BADB7, 0xFF847E87, 0xFFCBDBFC}, {"grey", 0xFF847E87, 0xFF595652, 0xFF9BADB7},
    {"ash", 0xFF696A6A, 0xFF595652, 0xFF9BADB7},    {"stone", 0xFF595652, 0xFF323C39, 0xFF847E87},
    {"purple", 0xFF76428A, 0xFF45283C, 0xFFD77BBA}, {"red", 0xFFAC3232, 0xFF663931, 0xFFD95763},
    {"rose", 0xFFD95763, 0xFFAC3232, 0xFFD77BBA},   {"pink", 0xFFD77BBA, 0xFF76428A, 0xFFEEC39A},
    {"olive", 0xFF8F974A, 0xFF524B24, 0xFF99E550},  {"ochre", 0xFF8A6F30, 0xFF524B24, 0xFFD9A066},
}};
}  // namespace

// Matches the whole name and is case-sensitive; an unknown or empty name gives nullopt.
std::optional<Colour> Palette::byName(const std::string& name) {
    // An alias with no row of its own, returning the same value as "yellow".
    if (name == "gold") return 0xFFFBF236;
    for (const auto& e : entries)
        if (name == e.name) return e.colour;
    return std::nullopt;
}

// Compares all 32 bits, alpha included, so a colour outside the table, such as Palette::clear,
// comes back unchanged.
Colour Palette::shadeOf(Colour colour) {
    for (const auto& e : entries)
        if (e.colour == colour) return e.shade;
    return colour;
}

Colour Palette::lightOf(Colour colour) {
    for (const auto& e : entries)
        if (e.colour == colour) return e.light;
    return colour;
}

std::vector<std::string> Palette::names() {
    std::vector<std::string> out;
    for (const auto& e : entries) out.emplace_back(e.name);
    // Added by hand because the alias is not in entries.
    out.emplace_back("gold");
    return out;
}

}  // namespace pixelart
