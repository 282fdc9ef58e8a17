// Reads a level's character descriptions ("id: x" then "key: words" lines) and checks every word.
#include "tools/pixelart/src/DescriptionReader.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include "tools/pixelart/src/Vocabulary.hpp"

namespace pixelart {

namespace {
// Turns description text into a list of records, going line by line and stopping at the first
// fault with an exception. An "id:" line opens a record, and the key lines after it fill that
// record until the next id. Each word of a value is sorted into colours, the number or styles.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// At most three digits and no sign, so the later std::stoi cannot overflow; "-5" and "1000" are
// not numbers here.
bool isNumber(const std::string& w) {
    if (w.empty() || w.size() > 3) return false;
    for (char c : w)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

std::vector<Description> DescriptionReader::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DescriptionError(path + ": cannot open the description file");
    std::stringstream ss;
    ss << in.rdbuf();
    return readText(ss.str(), path);
}

std::vector<Description> DescriptionReader::readText(const std::string& text, const std::string& fileName) {
    const auto& vocabulary = Vocabulary::instance();
    std::vector<Description> out;
    std::set<std::string> ids;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    // Captures lineNo by reference, so a message names the line being read at that moment. It
    // always throws, which is why the checks below need no return after it.
    auto fail = [&](const std::string& what) {
        throw DescriptionError(fileName + ":" + std::to_string(lineNo) + ": " + what);
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        std::string line = raw;
        // Everything from the first '#' is dropped before parsing, so a value cannot contain that
        // character.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) fail("expected \"key: value\", found \"" + line + "\"");
        std::string key = trim(line.substr(0, colon));
        std::string value = trim(line.substr(colon + 1));
        if (key == "id") {
            if (value.empty() || value.find(' ') != std::string::npos)
                fail("an id is one word, found \"" + value + "\"");
            // The set lives for one call, so ids are unique within one text, not across files.
            if (!ids.insert(value).second) fail("id \"" + value + "\" is described twice");
            Description d;
            d.id = value;
            d.file = fileName;
            d.line = lineNo;
            out.push_back(std::move(d));
            continue;
        }
        // From here on out.back() is valid, which the checks and messages below rely on.
        if (out.empty()) fail("\"" + key + "\" comes before the first \"id:\" line");
        if (!vocabulary.knowsKey(key)) fail("unknown key \"" + key + "\" in \"" + out.back().id + "\"");
        if (out.back().has(key)) fail("key \"" + key + "\" given twice in \"" + out.back().id + "\"");
        if (value.empty()) fail("key \"" + key + "\" has no value");
        PartValue part;
        part.line = lineNo;
        std::istringstream words(value);
        std::string w;
        while (words >> w) {
            // Colours are tried first, so a word that is both a colour and a style is stored as a
            // colour.
            if (auto c = Palette::byName(w)) {
                part.colours.push_back(*c);
            } else if (isNumber(w) && vocabulary.takesNumber(key)) {
                // A second number in the same value replaces the first.
                part.number = std::stoi(w);
            } else if (vocabulary.accepts(key, w)) {
                part.styles.push_back(w);
            } else {
                fail("\"" + w + "\" is neither a colour nor a style of \"" + key + "\" (in \"" + out.back().id + "\")");
            }
        }
        out.back().parts.emplace(key, std::move(part));
    }
    return out;
}

}  // namespace pixelart
