// Reading the digit art and drawing it into a strike.
#include "tools/fontatlas/DigitArt.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fontatlas {

namespace {
// Parses hand-drawn digits from a text file and swaps them in for the digits of a strike. The
// reader walks the lines as a small state machine, either between digits or inside one, and
// returns only when all ten digits and an advance are present. drawInto then turns the stored rows
// into glyph images through glyphOf, which crops them to their ink. glyphOf does no checking: it
// relies on the reader for rows of equal width with at least one lit pixel.
GlyphImage glyphOf(char32_t code, const std::vector<std::string>& rows, int advance) {
    GlyphImage g;
    g.code = code;
    g.advance = advance;
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
    // The bounds start inverted, so the first lit pixel sets all four.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    g.width = maxX - minX + 1;
    g.height = maxY - minY + 1;
    g.bearingX = minX;
    // The last row stands on the baseline, so the height above it is counted from the bottom: in 7
    // rows with the first ink in row 2, the ink top is 5 above the baseline.
    g.bearingY = h - minY;
    g.lit.resize(static_cast<std::size_t>(g.width * g.height));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.lit[static_cast<std::size_t>(y * g.width + x)] =
                rows[static_cast<std::size_t>(y + minY)][static_cast<std::size_t>(x + minX)] == '#' ? 1 : 0;
    return g;
}
}  // namespace

DigitArt DigitArt::read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the digit art");
    DigitArt art;
    // The digit whose rows are being read, or -1 between digits.
    int current = -1;
    std::string line;
    int number = 0;
    // Always throws, so the code after a failed check never runs and needs no else branch.
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(path + ":" + std::to_string(number) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++number;
        std::stringstream words(line);
        std::string first;
        // Blank lines are skipped everywhere. Inside a digit a leading '#' is a lit pixel, which
        // is why the comment test also looks at current.
        if (!(words >> first) || (first[0] == '#' && current < 0)) continue;  // '#' outside a digit: a comment
        if (current >= 0) {
            auto& rows = art.rows_[static_cast<std::size_t>(current)];
            if (first == "end") {
                // These two checks at "end" give glyphOf what it needs: a first row to take the
                // width from, and ink to crop to.
                if (rows.empty()) fail("digit " + std::to_string(current) + " has no rows");
                if (std::none_of(rows.begin(), rows.end(),
                                 [](const std::string& r) { return r.find('#') != std::string::npos; }))
                    fail("digit " + std::to_string(current) + " lights no pixel");
                current = -1;
            } else if (first.find_first_not_of("#.") != std::string::npos) {
                fail("a row takes only '#' and '.', got \"" + first + "\"");
            } else if (!rows.empty() && first.size() != rows.front().size()) {
                fail("rows of digit " + std::to_string(current) + " differ in width");
            } else {
                rows.push_back(first);
            }
        } else if (first == "advance") {
            // Since 0 is refused here, an advance_ still at 0 after the loop means that the line
            // was missing.
            if (!(words >> art.advance_) || art.advance_ <= 0) fail("expected \"advance N\" with N above 0");
        } else if (first == "glyph") {
            std::string digit;
            if (!(words >> digit) || digit.size() != 1 || digit[0] < '0' || digit[0] > '9')
                fail("expected \"glyph D\" with D a digit");
            current = digit[0] - '0';
            // A block cannot close without rows, so rows found here belong to a digit that was
            // already completed.
            if (!art.rows_[static_cast<std::size_t>(current)].empty()) fail("digit " + digit + " is drawn twice");
        } else {
            fail("unknown line \"" + first + "\"");
        }
    }
    // The file ended inside a block; the line reported is the last one read.
    if (current >= 0) fail("digit " + std::to_string(current) + " lacks its \"end\"");
    if (art.advance_ == 0) throw std::runtime_error(path + ": no \"advance\" line");
    for (std::size_t d = 0; d < art.rows_.size(); ++d)
        if (art.rows_[d].empty()) throw std::runtime_error(path + ": digit " + std::to_string(d) + " is not drawn");
    return art;
}

// Replaces glyphs in place, so their order is kept, and a digit the strike lacks is not added. The
// new image carries no atlas position, so this has to happen before packing.
void DigitArt::drawInto(Strike& strike) const {
    for (auto& g : strike.glyphs)
        if (g.code >= U'0' && g.code <= U'9') g = glyphOf(g.code, rows_[g.code - U'0'], advance_);
}

}  // namespace fontatlas
