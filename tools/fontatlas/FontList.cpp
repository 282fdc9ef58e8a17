// Parser of the font list (fonts.txt).
#include "FontList.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fontatlas {

namespace {
bool isHex(const std::string& text) {
    return text.size() >= 4 && text.size() <= 6 && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

std::pair<char32_t, char32_t> parseRange(const std::string& text, const std::string& where) {
    auto dash = text.find('-');
    std::string firstText = text.substr(0, dash), lastText = dash == std::string::npos ? "" : text.substr(dash + 1);
    if (!isHex(firstText) || !isHex(lastText))
        throw std::runtime_error(where + ": expected a range like 0020-007E, got \"" + text + "\"");
    auto first = static_cast<char32_t>(std::stoul(firstText, nullptr, 16));
    auto last = static_cast<char32_t>(std::stoul(lastText, nullptr, 16));
    if (last < first || last > 0x10FFFF) throw std::runtime_error(where + ": bad range \"" + text + "\"");
    return {first, last};
}

bool isAssetName(const std::string& name) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (name.empty() || !letter(name[0])) return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

std::vector<int> parseSizes(const std::string& text, const std::string& where) {
    std::vector<int> sizes;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos || item.size() > 3)
            throw std::runtime_error(where + ": bad strike size \"" + item + "\"");
        sizes.push_back(std::stoi(item));
    }
    if (sizes.empty()) throw std::runtime_error(where + ": no strike sizes");
    return sizes;
}
}  // namespace

FontList FontList::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the font list");
    FontList list;
    std::set<std::string> assets;
    std::string line;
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
            if (args.size() < 3 || args.size() > 4) throw std::runtime_error(where + ": expected \"font ASSET FILE SIZES [mono-digits]\"");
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
            if (!assets.insert(entry.asset).second) throw std::runtime_error(where + ": asset \"" + entry.asset + "\" listed twice");
            list.fonts.push_back(std::move(entry));
        } else {
            throw std::runtime_error(where + ": unknown keyword \"" + keyword + "\"");
        }
    }
    if (list.fonts.empty()) throw std::runtime_error(path + ": lists no font");
    return list;
}

}  // namespace fontatlas
