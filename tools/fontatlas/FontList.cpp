// Parser of the font list (fonts.txt).
#include "tools/fontatlas/FontList.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fontatlas {

namespace {
// Parses the text file that lists code point ranges and fonts, and stops with an exception at the
// first malformed line. FontList::read splits each line into a keyword and arguments and passes
// the arguments to the small parsers, which check the text before converting it. Each parser
// receives the file and line as a prefix for its messages. Lines that add digits or enlargements
// look up a font already read, so they must come below its "font" line.
bool isHex(const std::string& text) {
    return text.size() >= 4 && text.size() <= 6 &&
           text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

// Both ends are required, so a single character is written as 0041-0041. Each end needs four to
// six hex digits, which means 20-7E is refused.
std::pair<char32_t, char32_t> parseRange(const std::string& text, const std::string& where) {
    auto dash = text.find('-');
    // Without a dash the second part is empty, and isHex then refuses it. With two dashes the
    // second part contains one and fails as well.
    std::string firstText = text.substr(0, dash), lastText = dash == std::string::npos ? "" : text.substr(dash + 1);
    if (!isHex(firstText) || !isHex(lastText))
        throw std::runtime_error(where + ": expected a range like 0020-007E, got \"" + text + "\"");
    // Six hex digits at most, so the conversion cannot overflow.
    auto first = static_cast<char32_t>(std::stoul(firstText, nullptr, 16));
    auto last = static_cast<char32_t>(std::stoul(lastText, nullptr, 16));
    // The range includes both ends, so equal ends are valid. 10FFFF is the highest Unicode code
    // point.
    if (last < first || last > 0x10FFFF) throw std::runtime_error(where + ": bad range \"" + text + "\"");
    return {first, last};
}

// Accepts an ASCII letter followed by ASCII letters, digits or underscores. The explicit
// comparisons keep the result independent of the locale.
bool isAssetName(const std::string& name) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (name.empty() || !letter(name[0])) return false;
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// Splits a list such as 13,16 at the commas and keeps the order given.
std::vector<int> parseSizes(const std::string& text, const std::string& where) {
    std::vector<int> sizes;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        // The limit of three digits keeps std::stoi in range.
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos || item.size() > 3)
            throw std::runtime_error(where + ": bad strike size \"" + item + "\"");
        sizes.push_back(std::stoi(item));
    }
    if (sizes.empty()) throw std::runtime_error(where + ": no strike sizes");
    return sizes;
}

// Accepts whole numbers from 1 to 999. The length and digit tests come first, so std::stoi only
// sees text it can convert.
int parseCount(const std::string& text, const std::string& what, const std::string& where) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(text) == 0)
        throw std::runtime_error(where + ": bad " + what + " \"" + text + "\"");
    return std::stoi(text);
}

// SIZExTIMES:DIGIT_ADVANCE, as in 44x5:31.
Enlargement parseEnlargement(const std::string& text, const std::string& where) {
    // For 44x5:31 the cross is at 2 and the colon at 4, giving size 44, enlargement 5 and digit
    // advance 31. A second colon would end up in the last part, which parseCount refuses.
    auto cross = text.find('x'), colon = text.find(':');
    if (cross == std::string::npos || colon == std::string::npos || colon < cross)
        throw std::runtime_error(where + ": expected SIZExTIMES:DIGIT_ADVANCE, got \"" + text + "\"");
    Enlargement e;
    e.size = parseCount(text.substr(0, cross), "strike size", where);
    e.times = parseCount(text.substr(cross + 1, colon - cross - 1), "enlargement", where);
    e.digitAdvance = parseCount(text.substr(colon + 1), "digit advance", where);
    return e;
}

// Returns a reference into list.fonts, so that the caller can extend the entry. Adding another
// font may move the entries, so the reference must not be kept beyond the current line.
FontEntry& listedFont(FontList& list, const std::string& asset, const std::string& where) {
    for (auto& font : list.fonts)
        if (font.asset == asset) return font;
    throw std::runtime_error(where + ": no font \"" + asset + "\" listed above");
}

// Parses a size and requires it to be among the font's own listed sizes, so that digits and
// enlargements refer to a strike which the font copies.
int nativeSize(const FontEntry& font, const std::string& text, const std::string& where) {
    int size = parseCount(text, "strike size", where);
    if (std::find(font.sizes.begin(), font.sizes.end(), size) == font.sizes.end())
        throw std::runtime_error(where + ": font " + font.asset + " copies no " + text + " px strike");
    return size;
}
}  // namespace

FontList FontList::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the font list");
    FontList list;
    std::set<std::string> assets;
    std::string line;
    // Counts every line, blank ones and comments included, so that messages match what an editor
    // shows.
    for (int number = 1; std::getline(in, line); ++number) {
        std::string where = path + ":" + std::to_string(number);
        std::stringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        if (keyword == "need" || keyword == "want") {
            if (args.size() != 1) throw std::runtime_error(where + ": \"" + keyword + "\" takes one range");
            (keyword == "need" ? list.need : list.want).push_back(parseRange(args[0], where));
        } else if (keyword == "font") {
            if (args.size() < 3 || args.size() > 4)
                throw std::runtime_error(where + ": expected \"font ASSET FILE SIZES [mono-digits]\"");
            FontEntry entry;
            entry.asset = args[0];
            entry.faceFile = args[1];
            entry.sizes = parseSizes(args[2], where);
            entry.line = number;
            if (args.size() == 4) {
                if (args[3] != "mono-digits") throw std::runtime_error(where + ": unknown option \"" + args[3] + "\"");
                entry.monoDigits = true;
            }
            if (!isAssetName(entry.asset)) throw std::runtime_error(where + ": bad asset name \"" + entry.asset + "\"");
            // The insert reports false for a name already in the set. Names have to be unique
            // because listedFont finds fonts by them.
            if (!assets.insert(entry.asset).second)
                throw std::runtime_error(where + ": asset \"" + entry.asset + "\" listed twice");
            list.fonts.push_back(std::move(entry));
        } else if (keyword == "digits") {
            if (args.size() != 3) throw std::runtime_error(where + ": expected \"digits ASSET SIZE FILE\"");
            FontEntry& font = listedFont(list, args[0], where);
            // An empty file name means no digit art yet, so a font takes at most one "digits"
            // line.
            if (!font.digitArtFile.empty())
                throw std::runtime_error(where + ": font " + font.asset + " has its digits already");
            font.digitArtSize = nativeSize(font, args[1], where);
            std::filesystem::path file(args[2]);
            // A relative name is joined to the folder of the list, not the working directory: with
            // the list at cfg/fonts.txt, art.txt becomes cfg/art.txt.
            font.digitArtFile = (file.is_absolute() ? file : std::filesystem::path(path).parent_path() / file).string();
        } else if (keyword == "enlarge") {
            if (args.size() < 3)
                throw std::runtime_error(where + ": expected \"enlarge ASSET SIZE SIZExTIMES:DIGIT_ADVANCE ...\"");
            FontEntry& font = listedFont(list, args[0], where);
            // One "enlarge" line per font, because all its enlargements share the single source
            // size enlargeFrom. Further sizes go on the same line.
            if (!font.enlargements.empty())
                throw std::runtime_error(where + ": font " + font.asset + " is enlarged already");
            font.enlargeFrom = nativeSize(font, args[1], where);
            for (std::size_t i = 2; i < args.size(); ++i) {
                Enlargement e = parseEnlargement(args[i], where);
                // Sizes must be unique across native and enlarged strikes. Each enlargement is
                // added before the next is checked, so a repeat within one line is caught too:
                // 44x5:31 44x4:25 fails at the second.
                auto taken = [&](int size) {
                    return std::find(font.sizes.begin(), font.sizes.end(), size) != font.sizes.end() ||
                           std::any_of(font.enlargements.begin(), font.enlargements.end(),
                                       [&](const Enlargement& o) { return o.size == size; });
                };
                if (taken(e.size))
                    throw std::runtime_error(where + ": font " + font.asset + " has a " + std::to_string(e.size) +
                                             " px strike already");
                font.enlargements.push_back(e);
            }
        } else {
            throw std::runtime_error(where + ": unknown keyword \"" + keyword + "\"");
        }
    }
    // A list without fonts is an error, while missing "need" or "want" lines just leave those
    // ranges empty.
    if (list.fonts.empty()) throw std::runtime_error(path + ": lists no font");
    return list;
}

}  // namespace fontatlas
