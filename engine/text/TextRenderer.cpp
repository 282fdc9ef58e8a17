// Line breaking, alignment and glyph drawing.
#include "engine/text/TextRenderer.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.hpp"
#include "engine/text/Utf8.hpp"

namespace engine {

namespace {
// Pen positions stay far inside int, however long the text.
constexpr long long penLimit = 1 << 28;
// Clamps before narrowing, so the cast fits; 2^28 also leaves headroom in int for later additions.
int clampPen(long long pen) { return static_cast<int>(std::clamp(pen, -penLimit, penLimit)); }

// Pen travel of a run of glyphs, without the spacing after the last one.
struct Measure {
    const FontAtlas& font;
    int scale;
    int spacing;
    // Spacing goes between glyphs only: three advances of 6 at scale 2 with spacing 1 give
    // 12+1+12+1+12 = 38. An empty range gives 0. Every glyph pointer in the range must already be
    // set.
    int width(const std::vector<PlacedGlyph>& glyphs, std::size_t from, std::size_t to) const {
        long long w = 0;
        for (std::size_t i = from; i < to && w < penLimit; ++i)
            w += static_cast<long long>(glyphs[i].glyph->advance) * scale + (i + 1 < to ? spacing : 0);
        return clampPen(w);
    }
};

// Only U+0020 breaks a line. Tabs have become spaces by now, and a no-break space holds its
// neighbours together.
bool isSpace(char32_t c) { return c == U' '; }

// Greedy breaking, where each step takes a run of spaces plus the word after it. With advances of
// 6, no spacing and maxWidth 20, "aa bb" first takes "aa" (12); " bb" would make 30, so the line
// closes and "bb" opens the next without its space.
std::vector<std::vector<PlacedGlyph>> wrap(const std::vector<PlacedGlyph>& para, int maxWidth, const Measure& m) {
    std::vector<std::vector<PlacedGlyph>> lines;
    std::vector<PlacedGlyph> line;
    int lineWidth = 0;
    // Measure leaves out the spacing after a run's last glyph, so joining two runs has to add one
    // spacing back.
    auto join = [&](long long left, long long right, bool leftEmpty) {
        return leftEmpty ? right : left + m.spacing + right;
    };
    std::size_t i = 0;
    const std::size_t n = para.size();
    while (i < n) {
        std::size_t wordStart = i;
        while (wordStart < n && isSpace(para[wordStart].code)) ++wordStart;
        std::size_t wordEnd = wordStart;
        while (wordEnd < n && !isSpace(para[wordEnd].code)) ++wordEnd;
        // Spaces where a line was broken are dropped; those that open the paragraph are kept.
        std::size_t from = (line.empty() && !lines.empty()) ? wordStart : i;
        long long pieceWidth = m.width(para, from, wordEnd);
        int candidate = clampPen(join(lineWidth, pieceWidth, line.empty()));
        // An empty piece arises when only spaces remain after a break. Taking it moves i to the
        // end and adds no line.
        if (candidate <= maxWidth || from == wordEnd) {
            line.insert(line.end(), para.begin() + static_cast<std::ptrdiff_t>(from),
                        para.begin() + static_cast<std::ptrdiff_t>(wordEnd));
            lineWidth = candidate;
            i = wordEnd;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(std::move(line));
            line.clear();
            lineWidth = 0;
            // The word is not consumed here: it is measured again on the empty line, past the
            // spaces before it.
            i = wordStart;
            continue;
        }
        // A word wider than the box alone: cut it where it stops fitting (at least one letter a line).
        std::size_t cut = from + 1;
        while (cut < wordEnd && m.width(para, from, cut + 1) <= maxWidth) ++cut;
        // With letters 6 wide and maxWidth 20, a five-letter word is cut after three (18, as 24 is
        // too wide). The other two go round the loop again and may share their line with the next
        // word. Starting the cut at from + 1 guarantees progress.
        lines.emplace_back(para.begin() + static_cast<std::ptrdiff_t>(from),
                           para.begin() + static_cast<std::ptrdiff_t>(cut));
        i = cut;
    }
    // An empty paragraph still gives one empty line, which keeps blank lines in the text.
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

// N line ends give N + 1 paragraphs, so "a\n" yields "a" and an empty one. Glyph pointers stay
// null until layout fills them.
std::vector<std::vector<PlacedGlyph>> paragraphs(const std::u32string& codes) {
    std::vector<std::vector<PlacedGlyph>> out(1);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        char32_t c = codes[i];
        if (c == U'\r' || c == U'\n') {
            // Skips the second half of "\r\n", which would otherwise count as another line end.
            if (c == U'\r' && i + 1 < codes.size() && codes[i + 1] == U'\n') ++i;
            out.emplace_back();
            continue;
        }
        if (c == U'\t') c = U' ';
        out.back().push_back({c, nullptr, false, 0});
    }
    return out;
}
}  // namespace

TextRenderer::TextRenderer(const FontLibrary& fonts) : fonts_(fonts) {}

// Never returns null. The pointer leads into the strike, so it is valid only while the atlas
// lives.
const FontGlyph* TextRenderer::glyphFor(const FontAtlas& font, const FontStrike& strike, char32_t code,
                                        bool& missing) const {
    if (const FontGlyph* g = strike.find(code)) {
        missing = false;
        return g;
    }
    missing = true;
    // emplace reports whether the pair was new, which limits the warning to the first meeting.
    if (warned_.emplace(font.family(), code).second) {
        char text[160];
        std::snprintf(text, sizeof text, "text: font %s has no glyph for U+%04X; drawing a box", font.family().c_str(),
                      static_cast<unsigned>(code));
        Log::line(text);
    }
    return &strike.replacement;
}

// Works in three passes: glyphs and pens line by line, then vertical places and the widest line,
// then alignment, which needs the final box width. The result points into the atlas held by the
// library and must not outlive it.
TextLayout TextRenderer::layout(std::string_view utf8, const TextStyle& style) const {
    const FontAtlas& font = fonts_.font(style.font);
    FontAtlas::Choice choice = font.choose(std::clamp(style.size, 1, maxSize));
    TextLayout out;
    out.strike = choice.strike;
    out.scale = choice.scale;
    out.lineHeight = choice.strike->lineHeight * choice.scale;
    const int spacing = std::clamp(style.letterSpacing, -maxBox, maxBox);
    const Measure measure{font, choice.scale, spacing};
    const int boxWidth = style.width < 0 ? -1 : std::min(style.width, maxBox);
    const int gutter = std::clamp(style.gutter, 0, maxBox / 4);
    // Meaningless when the width is automatic, but then wrapping is off and it goes unused.
    // Gutters may exceed a narrow box (3 - 2 * 2 = -1), hence the minimum of 1 passed to wrap.
    const int innerWidth = boxWidth - 2 * gutter;
    const bool wrapping = style.wordWrap && boxWidth > 0;

    for (auto& para : paragraphs(Utf8::decode(utf8))) {
        // Has to come before wrap, which reads advances through these pointers.
        for (auto& placed : para) placed.glyph = glyphFor(font, *choice.strike, placed.code, placed.missing);
        auto broken = wrapping ? wrap(para, std::max(innerWidth, 1), measure)
                               : std::vector<std::vector<PlacedGlyph>>{std::move(para)};
        for (auto& glyphs : broken) {
            TextLine line;
            long long pen = 0;
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                glyphs[i].x = clampPen(pen);
                const FontGlyph& g = *glyphs[i].glyph;
                // Ink can reach past the advance: bearing 1, width 6 and advance 6 at scale 2 end
                // the ink at 14 but the pen at 12. Blanks leave inkRight alone.
                if (!g.rect.isEmpty())
                    line.inkRight =
                        std::max(line.inkRight,
                                 clampPen(pen + static_cast<long long>(g.bearingX + g.rect.width) * choice.scale));
                pen = clampPen(pen + static_cast<long long>(g.advance) * choice.scale +
                               (i + 1 < glyphs.size() ? spacing : 0));
            }
            // Negative letter spacing can carry the pen below zero.
            line.width = std::max(0, clampPen(pen));
            line.glyphs = std::move(glyphs);
            out.lines.push_back(std::move(line));
        }
    }
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        TextLine& line = out.lines[i];
        // The index is capped before multiplying to bound the product; lines beyond the cap share
        // one top.
        line.top = gutter + static_cast<int>(std::min<std::size_t>(i, maxBox)) * out.lineHeight;
        line.baseline = line.top + choice.strike->ascent * choice.scale;
        out.textWidth = std::max({out.textWidth, line.width, line.inkRight});
    }
    out.textHeight = std::min<long long>(static_cast<long long>(out.lines.size()) * out.lineHeight, maxBox);
    out.boxWidth = std::min(boxWidth < 0 ? out.textWidth + 2 * gutter : boxWidth, maxBox);
    out.boxHeight = std::min(style.height < 0 ? out.textHeight + 2 * gutter : style.height, maxBox);
    for (TextLine& line : out.lines) {
        // Uses the advance width, not the ink. A box of 50 with gutter 2 and a line of 38 leaves
        // room 8, so a centred line starts at 2 + 4 = 6.
        int room = out.boxWidth - 2 * gutter - line.width;
        // A line wider than its box overflows on the side away from its anchor.
        line.x = gutter + (style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? room / 2 : room);
    }
    return out;
}

// `font` must be the atlas the layout was made from, because glyph rectangles index its mask.
PixelRect TextRenderer::drawLayout(BitmapData& target, int x, int y, const TextLayout& layout, const FontAtlas& font,
                                   std::uint32_t colour) const {
    const int k = layout.scale;
    const int w = target.width(), h = target.height();
    // Inverted bounds that the first block drawn replaces; maxX still at -1 means nothing was
    // drawn.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    auto& pixels = target.mutablePixels();
    // Fills one font pixel as a k x k square, clipped to half-open ranges: k = 3 at px = -1 covers
    // columns 0 and 1.
    auto block = [&](long long px, long long py) {
        int x0 = static_cast<int>(std::max(px, 0LL)), y0 = static_cast<int>(std::max(py, 0LL));
        int x1 = static_cast<int>(std::min<long long>(px + k, w)),
            y1 = static_cast<int>(std::min<long long>(py + k, h));
        if (x0 >= x1 || y0 >= y1) return;
        for (int yy = y0; yy < y1; ++yy)
            std::fill(pixels.begin() + static_cast<std::ptrdiff_t>(yy) * w + x0,
                      pixels.begin() + static_cast<std::ptrdiff_t>(yy) * w + x1, colour);
        minX = std::min(minX, x0), maxX = std::max(maxX, x1 - 1);
        minY = std::min(minY, y0), maxY = std::max(maxY, y1 - 1);
    };
    for (const TextLine& line : layout.lines) {
        for (const PlacedGlyph& placed : line.glyphs) {
            const FontGlyph& g = *placed.glyph;
            if (g.rect.isEmpty()) continue;
            const long long left =
                static_cast<long long>(x) + line.x + placed.x + static_cast<long long>(g.bearingX) * k;
            const long long top = static_cast<long long>(y) + line.baseline - static_cast<long long>(g.bearingY) * k;
            if (left >= w || top >= h || left + static_cast<long long>(g.rect.width) * k <= 0 ||
                top + static_cast<long long>(g.rect.height) * k <= 0)
                continue;
            for (int gy = 0; gy < g.rect.height; ++gy)
                for (int gx = 0; gx < g.rect.width; ++gx) {
                    // The replacement box is outlined from its rectangle's size alone, without
                    // reading the atlas.
                    bool on = placed.missing ? (gx == 0 || gy == 0 || gx == g.rect.width - 1 || gy == g.rect.height - 1)
                                             : font.lit(g.rect.x + gx, g.rect.y + gy);
                    if (on) block(left + gx * k, top + gy * k);
                }
        }
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

RenderedText TextRenderer::render(std::string_view utf8, const TextStyle& style) const {
    RenderedText out;
    out.layout = layout(utf8, style);
    out.bitmap = BitmapData(out.layout.boxWidth, out.layout.boxHeight);
    // The colour's top byte is replaced by full alpha: 0x00FF8000 becomes 0xFFFF8000. Asking for
    // the font again returns the cached atlas that layout used.
    out.drawnBounds =
        drawLayout(out.bitmap, 0, 0, out.layout, fonts_.font(style.font), 0xFF000000u | (style.colour & 0xFFFFFFu));
    return out;
}

// Clips to the target only, so text overflowing its box is still drawn, whereas render cuts it at
// the bitmap's edge.
PixelRect TextRenderer::draw(BitmapData& target, int x, int y, std::string_view utf8, const TextStyle& style) const {
    TextLayout laid = layout(utf8, style);
    return drawLayout(target, x, y, laid, fonts_.font(style.font), 0xFF000000u | (style.colour & 0xFFFFFFu));
}

}  // namespace engine
