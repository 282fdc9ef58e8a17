// pixelart: draws the characters from their descriptions, lays out the grid rows, the level pictures
// and the contact sheets, and makes the built-in start-up pictures.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pixelart/src/BuiltinArt.hpp"
#include "tools/pixelart/src/CharacterPainter.hpp"
#include "tools/pixelart/src/DescriptionReader.hpp"
#include "tools/pixelart/src/Sheets.hpp"
#include "tools/pixelart/src/Vocabulary.hpp"

namespace fs = std::filesystem;
using namespace pixelart;

namespace {

// Runs one of three commands and turns a thrown std::exception into a message on stderr and exit
// code 1. parse splits the command line into a command and named values, and main hands these to
// characters or builtin, while vocabulary needs none. characters reads and checks the descriptions
// before it creates any folder, then paints the tiles into one list in level and place order, from
// which the rows, the contact sheet and the optional previews are cut.
constexpr int levelCount = 9;
// Has to stay 25 as long as rows are cut as five times five and Sheets::contact advances 25 tiles
// a level.
constexpr int perLevel = 25;

struct Options {
    std::string command;
    std::map<std::string, std::string> values;
    // Makes an option mandatory by throwing if it is absent; optional ones are tested with
    // values.count first.
    std::string get(const std::string& key) const {
        auto it = values.find(key);
        if (it == values.end()) throw std::runtime_error("missing option --" + key);
        return it->second;
    }
};

Options parse(int argc, char** argv) {
    Options o;
    if (argc < 2) throw std::runtime_error("usage: pixelart characters|builtin|vocabulary --option value ...");
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // Each option needs a value after it, so a trailing --levels fails. The value is taken as
        // it is, even if it begins with dashes, and a repeated option keeps its last value.
        if (a.rfind("--", 0) != 0 || i + 1 >= argc) throw std::runtime_error("bad argument \"" + a + "\"");
        o.values[a.substr(2)] = argv[++i];
    }
    return o;
}

// Checks the descriptions against the roster's levels and order when a roster is given.
void checkRoster(const std::string& path, const std::vector<std::vector<Description>>& levels) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the roster");
    std::string line;
    int lineNo = 0;
    std::map<int, std::vector<std::string>> ids;
    while (std::getline(in, line)) {
        ++lineNo;
        // The first line is passed over whatever it holds, and so are blank lines; both still
        // count, so reported line numbers match the file.
        if (lineNo == 1 || line.empty()) continue;
        std::istringstream cols(line);
        std::string level, place, id;
        std::getline(cols, level, '\t');
        std::getline(cols, place, '\t');
        std::getline(cols, id, '\t');
        try {
            // Ids are gathered in file order, so a character's place comes from its position among
            // the lines of its level; the second column is read but not compared.
            ids[std::stoi(level)].push_back(id);
        } catch (const std::exception&) {
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": level is not a number");
        }
    }
    for (int l = 0; l < static_cast<int>(levels.size()); ++l) {
        // operator[] gives an empty list for a level the roster lacks, and the first character
        // there is then reported against "nothing".
        const auto& want = ids[l + 1];
        for (std::size_t i = 0; i < levels[l].size(); ++i) {
            if (i >= want.size() || want[i] != levels[l][i].id)
                throw std::runtime_error(levels[l][i].where() + ": \"" + levels[l][i].id + "\" is place " +
                                         std::to_string(i + 1) + " of level " + std::to_string(l + 1) +
                                         " but the roster " + path + " has \"" +
                                         (i < want.size() ? want[i] : std::string("nothing")) + "\" there");
        }
    }
}

void ensureFolder(const std::string& path) {
    std::error_code ec;
    // A folder that already exists is no error here, so repeated runs can write to the same place.
    fs::create_directories(path, ec);
    if (ec) throw std::runtime_error(path + ": cannot create folder (" + ec.message() + ")");
}

int characters(const Options& o) {
    std::string folder = o.get("descriptions");
    // "--levels N" draws only the first N levels (for a quick look while writing descriptions).
    int levelsWanted = levelCount;
    if (o.values.count("levels")) {
        levelsWanted = std::atoi(o.get("levels").c_str());
        // atoi gives 0 for text that is not a number, and the lower bound of 1 turns that away.
        if (levelsWanted < 1 || levelsWanted > levelCount) throw std::runtime_error("--levels takes 1 to 9");
    }
    std::vector<std::vector<Description>> levels;
    for (int l = 1; l <= levelsWanted; ++l) {
        std::string file = folder + "/level" + std::to_string(l) + ".txt";
        auto list = DescriptionReader::readFile(file);
        // The exact count matters later: rows and previews are cut from one flat list by
        // multiplying with perLevel, so one missing character would shift all that follow.
        if (list.size() != perLevel)
            throw std::runtime_error(file + ": " + std::to_string(list.size()) +
                                     " characters described, a level needs " + std::to_string(perLevel));
        levels.push_back(std::move(list));
    }
    std::map<std::string, std::string> seen;
    for (const auto& level : levels)
        for (const auto& d : level) {
            // emplace leaves the first entry in place when the id is already there, so it->second
            // tells where it was first described. Ids must differ because each becomes a file name
            // in the tiles folder.
            auto [it, fresh] = seen.emplace(d.id, d.where());
            if (!fresh)
                throw std::runtime_error(d.where() + ": id \"" + d.id + "\" is also described at " + it->second);
        }
    if (o.values.count("roster")) checkRoster(o.get("roster"), levels);

    std::string frames = o.get("frames"), grids = o.get("grids"), tiles = o.get("tiles");
    ensureFolder(frames);
    ensureFolder(grids);
    ensureFolder(tiles);
    std::vector<engine::BitmapData> all;
    std::map<std::vector<Colour>, std::string> unique;
    for (const auto& level : levels)
        for (const auto& d : level) {
            Tile t = CharacterPainter::paint(d);
            // Keyed by the whole pixel array, so only a match in every pixel counts as the same
            // picture.
            auto [it, fresh] = unique.emplace(t.pixels(), d.where() + " (" + d.id + ")");
            if (!fresh)
                throw std::runtime_error(d.where() + ": \"" + d.id + "\" draws exactly the same picture as " +
                                         it->second);
            all.push_back(Sheets::toBitmap(t));
            all.back().savePng(tiles + "/" + d.id + ".png");
        }
    const int drawn = static_cast<int>(levels.size());
    for (int l = 0; l < drawn; ++l)
        for (int r = 0; r < 5; ++r) {
            // For l = 1 and r = 2 this takes tiles 35 to 39, written as row_2-3.png, since file
            // names count from 1.
            std::vector<engine::BitmapData> five(all.begin() + l * perLevel + r * 5,
                                                 all.begin() + l * perLevel + r * 5 + 5);
            engine::BitmapData row = Sheets::row(five);
            std::string name = "row_" + std::to_string(l + 1) + "-" + std::to_string(r + 1) + ".png";
            row.savePng(frames + "/" + name);
            row.savePng(grids + "/" + name);
        }
    std::string contact = o.get("contact");
    ensureFolder(fs::path(contact).parent_path().string());
    Sheets::contact(all, drawn, 3).savePng(contact);
    if (o.values.count("previews")) {
        std::string previews = o.get("previews");
        ensureFolder(previews);
        for (int l = 0; l < drawn; ++l) {
            // Copies out a single level, because Sheets::contact starts at index 0 of the list it
            // is given.
            std::vector<engine::BitmapData> one(all.begin() + l * perLevel, all.begin() + (l + 1) * perLevel);
            Sheets::contact(one, 1, 4).savePng(previews + "/level" + std::to_string(l + 1) + ".png");
        }
    }
    return 0;
}

// Prints every key and the words it accepts, one key a line, for the README and for authors.
int vocabulary() {
    for (const auto& [key, words] : Vocabulary::instance().all()) {
        std::string line = "- `" + key + "`:";
        if (words.empty()) line += Vocabulary::instance().takesNumber(key) ? " a number" : " colours only";
        bool first = true;
        for (const auto& w : words) {
            line += (first ? " " : ", ") + w;
            first = false;
        }
        std::puts(line.c_str());
    }
    return 0;
}

int builtin(const Options& o) {
    std::string out = o.get("out"), frames = o.get("frames");
    ensureFolder(out);
    ensureFolder(frames);
    BuiltinArt::writeAll(out, frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options o = parse(argc, argv);
        if (o.command == "characters") return characters(o);
        if (o.command == "builtin") return builtin(o);
        if (o.command == "vocabulary") return vocabulary();
        throw std::runtime_error("unknown command \"" + o.command + "\" (characters, builtin or vocabulary)");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pixelart: %s\n", e.what());
        return 1;
    }
}
