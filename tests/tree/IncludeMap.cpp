// IncludeMap: the document's tables read row by row, and the longest matching path deciding each include.
#include "tests/tree/IncludeMap.hpp"

#include <sstream>

namespace testsupport {

namespace {

// The headings of the tables, as the document's sections start.
constexpr const char* foldersHeading = "## Include arrows";
constexpr const char* layersHeading = "## Inside the game";
constexpr const char* exceptionsHeading = "## Named exceptions";

// This compares characters, not path parts: "engine" would also match "engineer/x.hpp", so a
// folder entry needs its closing slash to match that folder alone. A text shorter than `start`
// never matches.
bool startsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The cells of a table row "| a | b | c |", without their blanks at either end.
std::vector<std::string> cellsOf(const std::string& row) {
    // What stands before the first bar is dropped. getline yields no cell after a closing bar, so
    // "| a | b |" gives just "a" and "b".
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(row.substr(row.find('|') + 1));
    while (std::getline(in, cell, '|')) cells.push_back(trimmed(cell));
    // Blanks after the closing bar would count as one more cell. An empty last column goes the
    // same way, so "| a | |" has one cell and callers must check the size.
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

// What a cell writes in `backticks`.
std::vector<std::string> quotedIn(const std::string& cell) {
    std::vector<std::string> quoted;
    // The search goes on behind the closing backtick, so that it is not taken for the next opening
    // one: "`a/` and `b/`" gives "a/" and "b/". A backtick without a partner ends the search.
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const std::size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        quoted.push_back(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return quoted;
}

// The body rows of the table under `heading` (its header and rule left out), each as its cells.
std::vector<std::vector<std::string>> tableUnder(const std::string& document, const std::string& heading) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(document);
    bool inside = false;
    int tableLines = 0;
    for (std::string line; std::getline(in, line);) {
        if (startsWith(line, "## ")) {
            // Only the start of the heading has to match, so more words may follow it. A "### "
            // line is no section start here and leaves the state as it is.
            inside = startsWith(line, heading);
            continue;
        }
        if (!inside || !startsWith(line, "|")) continue;
        if (++tableLines <= 2) continue;  // the header and the rule under it
        rows.push_back(cellsOf(line));
    }
    return rows;
}

// The longest of `paths` that `path` starts with; "" when none.
std::string longestStart(const std::string& path, const std::vector<std::string>& paths) {
    std::string best;
    // The strict comparison keeps the first of two equal entries and never picks an empty one.
    // "src/com/mediator/" beats "src/com/" for a file in the mediator folder.
    for (const auto& p : paths)
        if (startsWith(path, p) && p.size() > best.size()) best = p;
    return best;
}

}  // namespace

// A row that cannot be read is noted in problems_ and skipped, so one bad row neither throws nor
// hides the rows after it.
IncludeMap::IncludeMap(const std::string& document) {
    for (const auto& cells : tableUnder(document, foldersHeading)) {
        const auto paths = cells.empty() ? std::vector<std::string>{} : quotedIn(cells[0]);
        if (paths.size() != 1 || cells.size() < 2) {
            problems_.push_back("a row of the folders table names no single folder: " +
                                (cells.empty() ? std::string() : cells[0]));
            continue;
        }
        // The second cell may quote nothing: such a folder has an empty list and reaches other
        // folders only through the layers or an exception.
        folders_.push_back({paths.front(), quotedIn(cells[1])});
    }
    for (const auto& cells : tableUnder(document, layersHeading)) {
        if (cells.size() < 2 || quotedIn(cells[1]).empty()) {
            problems_.push_back("a row of the layers table names no files: " +
                                (cells.empty() ? std::string() : cells[0]));
            continue;
        }
        // The row's position is the layer's rank, so the table must list the lowest layer first;
        // layerOf returns this index and refusal compares it.
        layers_.push_back({cells[0], quotedIn(cells[1])});
    }
    for (const auto& cells : tableUnder(document, exceptionsHeading)) {
        const auto files = cells.empty() ? std::vector<std::string>{} : quotedIn(cells[0]);
        const auto targets = cells.size() < 2 ? std::vector<std::string>{} : quotedIn(cells[1]);
        if (files.size() != 1 || targets.size() != 1) {
            problems_.push_back("a row of the exceptions table names no single file and include: " +
                                (cells.empty() ? std::string() : cells[0]));
            continue;
        }
        exceptions_.push_back({files.front(), targets.front()});
    }
    // Without folders or layers the map could not judge, so both count as problems; an empty
    // exceptions table does not.
    if (folders_.empty()) problems_.push_back(std::string("no folders under \"") + foldersHeading + "\"");
    if (layers_.empty()) problems_.push_back(std::string("no layers under \"") + layersHeading + "\"");
}

std::vector<std::string> IncludeMap::folders() const {
    std::vector<std::string> paths;
    for (const auto& f : folders_) paths.push_back(f.path);
    return paths;
}

// The pointer goes into folders_, so two paths lie in the same folder exactly when refusal gets
// equal pointers for them.
const IncludeMap::Folder* IncludeMap::folderOf(const std::string& path) const {
    const std::string folder = longestStart(path, folders());
    for (const auto& f : folders_)
        if (!folder.empty() && f.path == folder) return &f;
    return nullptr;
}

int IncludeMap::layerOf(const std::string& path) const {
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // The longest start wins across all layers, not the first layer that matches, so a layer
        // can name a single file inside a folder that belongs to another layer. On a tie the
        // earlier layer stays.
        const std::string start = longestStart(path, layers_[i].files);
        if (!start.empty() && start.size() > bestLength) {
            best = static_cast<int>(i);
            bestLength = start.size();
        }
    }
    return best;
}

// The file must match exactly, the target only by its start. The result is the address of the
// stored entry, so a caller can tell which row applied.
const IncludeMap::Exception* IncludeMap::exceptionFor(const std::string& file, const std::string& target) const {
    for (const auto& e : exceptions_)
        if (e.file == file && startsWith(target, e.target)) return &e;
    return nullptr;
}

std::string IncludeMap::refusal(const std::string& file, const std::string& target) const {
    // Exceptions come first because they lift every later rule, the layer order included.
    if (exceptionFor(file, target)) return "";
    const Folder* from = folderOf(file);
    const Folder* to = folderOf(target);
    if (!from) return "the map has no folder for " + file;
    if (!to)
        return "\"" + target + "\" names no folder of the map (an include names its path from the repository root)";
    const int fromLayer = layerOf(file), toLayer = layerOf(target);
    // When both paths have a layer, the order alone decides and the folder lists are not asked:
    // layer 3 may include layers 0 to 3, but layer 1 may not include layer 2.
    if (fromLayer >= 0 || toLayer >= 0) {
        if (fromLayer >= 0 && toLayer >= 0) {
            if (toLayer <= fromLayer) return "";
            return "the game's " + layers_[static_cast<std::size_t>(fromLayer)].name + " may not include its " +
                   layers_[static_cast<std::size_t>(toLayer)].name;
        }
        // Two files of one folder with only one in a layer mean that the layers table has a gap,
        // which is reported rather than let through. Across folders the lists below decide.
        if (from == to) return "the map's layers of " + from->path + " do not hold " + (fromLayer < 0 ? file : target);
    }
    if (from == to) return "";
    // Entries are path starts, so a list can open just one subfolder or file of another folder.
    for (const auto& allowed : from->mayInclude)
        if (startsWith(target, allowed)) return "";
    return from->path + " may not include " + target;
}

}  // namespace testsupport
