// Text drawn in pixel fonts: glyphs, colour, spacing, alignment, wrap and bounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/text/TextRenderer.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TestFonts.hpp"

using engine::BitmapData;
using engine::PixelRect;
using engine::RenderedText;
using engine::TextAlign;
using engine::TextRenderer;
using engine::TextStyle;

namespace {
// Renders short texts in the test fonts and compares the layout numbers with the pixels drawn. The
// helpers build a style, render with a new TextRenderer over the shared font library, and count
// the non-zero pixels. Checks of lines, widths and positions alone call layout directly. Expected
// widths follow from the glyph advance: characters times advance, plus the letter spacing for each
// gap between them.
TextStyle style(const char* font = "Uni05_53", int size = 16) {
    TextStyle s;
    s.font = font;
    s.size = size;
    return s;
}

RenderedText draw(const std::string& text, const TextStyle& s) {
    return TextRenderer(testfonts::library()).render(text, s);
}

int litCount(const BitmapData& b) {
    return static_cast<int>(
        std::count_if(b.pixels().begin(), b.pixels().end(), [](std::uint32_t c) { return c != 0; }));
}

const char* missingLetter = "\xE4\xB8\xAD";  // U+4E2D, in none of the fonts
}  // namespace

TEST(TextRenderer, polish_and_russian_letters_draw_their_own_glyphs_not_boxes) {
    for (const char* font : testfonts::allAssets) {
        for (const char* word : {"Żółć", "РУССКИЙ", "русский"}) {
            RenderedText text = draw(word, style(font, 16));
            ASSERT_FALSE(text.layout.lines.empty());
            for (const auto& g : text.layout.lines[0].glyphs) EXPECT_FALSE(g.missing) << font << " " << word;
            EXPECT_GT(litCount(text.bitmap), 0) << font << " " << word;
        }
        // Each letter alone differs from the replacement box, and from its unmarked base letter.
        const BitmapData box = draw(missingLetter, style(font, 16)).bitmap;
        // Each letter is paired with its base letter, so a font that drew Ż as a plain Z would
        // fail even though Z is no box.
        const std::pair<const char*, const char*> marked[] = {{"Ż", "Z"}, {"ó", "o"}, {"ł", "l"},
                                                              {"ć", "c"}, {"Й", "И"}, {"Ё", "Е"}};
        for (auto [letter, base] : marked) {
            const BitmapData drawn = draw(letter, style(font, 16)).bitmap;
            EXPECT_NE(drawn.pixels(), box.pixels()) << font << " " << letter;
            EXPECT_NE(drawn.pixels(), draw(base, style(font, 16)).bitmap.pixels()) << font << " " << letter;
        }
        for (const char* letter : {"Р", "У", "С", "К", "И"}) {
            EXPECT_NE(draw(letter, style(font, 16)).bitmap.pixels(), box.pixels()) << font << " " << letter;
        }
    }
}

TEST(TextRenderer, draws_whole_blocks_of_one_opaque_colour_on_transparent) {
    TextStyle s = style("PixelLCD", 9);
    s.colour = 0x12AB34;
    RenderedText small = draw("Ab9", s);
    s.size = 27;
    RenderedText large = draw("Ab9", s);
    EXPECT_EQ(large.layout.scale, 3);
    // 27 / 9 = 3, and the large picture must equal the small one enlarged three times, which rules
    // out smoothing between pixels.
    EXPECT_EQ(large.bitmap.pixels(), small.bitmap.scaledBy(3).pixels());
    // The colour gets full alpha: 0x12AB34 becomes 0xFF12AB34, and 0 is the only other value
    // allowed.
    for (std::uint32_t c : large.bitmap.pixels()) EXPECT_TRUE(c == 0 || c == 0xFF12AB34u) << std::hex << c;
}

TEST(TextRenderer, drawn_bounds_are_those_of_the_lit_pixels) {
    for (const char* text : {"Hello", "  indented", "two\nlines", "ÉÑ qy"}) {
        RenderedText r = draw(text, style("Uni05_63", 24));
        EXPECT_EQ(r.drawnBounds, r.bitmap.opaqueBounds()) << text;
        EXPECT_FALSE(r.drawnBounds.isEmpty()) << text;
    }
    RenderedText empty = draw("", style());
    EXPECT_TRUE(empty.drawnBounds.isEmpty());
    EXPECT_EQ(empty.bitmap.width(), 0);
    // Empty text still makes one line, though the bitmap has no width.
    EXPECT_EQ(empty.layout.lines.size(), 1u);
    EXPECT_TRUE(draw("   ", style()).drawnBounds.isEmpty());
}

TEST(TextRenderer, aligns_each_line_inside_the_box) {
    TextStyle s = style("Uni05_53", 16);
    s.width = 200;
    const std::string text = "a\nabcd";
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        s.align = align;
        RenderedText r = draw(text, s);
        ASSERT_EQ(r.layout.lines.size(), 2u);
        EXPECT_EQ(r.bitmap.width(), 200);
        for (const auto& line : r.layout.lines) {
            int expected = align == TextAlign::Left     ? 0
                           : align == TextAlign::Center ? (200 - line.width) / 2
                                                        : 200 - line.width;
            EXPECT_EQ(line.x, expected);
        }
    }
    s.align = TextAlign::Right;
    RenderedText right = draw("abcd", s);
    // The advance may include empty columns beside the glyph, so the lit pixels can stop a little
    // short of the edge.
    EXPECT_GE(right.drawnBounds.x + right.drawnBounds.width, 200 - 2);
    s.align = TextAlign::Center;
    RenderedText centre = draw("HH", s);
    int leftRoom = centre.drawnBounds.x, rightRoom = 200 - (centre.drawnBounds.x + centre.drawnBounds.width);
    EXPECT_LE(std::abs(leftRoom - rightRoom), 2);
}

TEST(TextRenderer, wraps_at_spaces_within_the_width) {
    TextStyle s = style("PixelLCD", 9);  // every glyph advances 6 px
    s.wordWrap = true;
    struct Case {
        const char* text;
        int width;
        std::vector<std::u32string> lines;
    };
    // At 6 px a glyph, "one two" takes 42 of 45 px and the next word starts a new line. In 20 px
    // only three glyphs fit, and the spaces at the break are dropped. A word too long for a line
    // is cut, here 30 / 6 = 5 letters at a time. CR LF counts as one break and so does a lone CR,
    // while leading spaces stay.
    const Case cases[] = {
        {"one two three", 45, {U"one two", U"three"}},
        {"one two three", 100, {U"one two three"}},
        {"one  two", 20, {U"one", U"two"}},
        {"abcdefghij", 30, {U"abcde", U"fghij"}},
        {"ab\n\ncd", 100, {U"ab", U"", U"cd"}},
        {"ab\r\ncd\rx", 100, {U"ab", U"cd", U"x"}},
        {"  lead", 100, {U"  lead"}},
        {"x", 1, {U"x"}},
    };
    for (const auto& c : cases) {
        s.width = c.width;
        auto layout = TextRenderer(testfonts::library()).layout(c.text, s);
        std::vector<std::u32string> lines;
        for (const auto& line : layout.lines) {
            std::u32string codes;
            for (const auto& g : line.glyphs) codes.push_back(g.code);
            lines.push_back(codes);
            // A lone glyph may be wider than the box, as x with 6 px in a width of 1; it has to be
            // placed or the wrap could never move on.
            if (line.glyphs.size() > 1) {
                EXPECT_LE(line.width, c.width) << c.text;
            }
        }
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(layout.textHeight, static_cast<int>(c.lines.size()) * layout.lineHeight) << c.text;
    }
    s.wordWrap = false;
    s.width = 10;
    EXPECT_EQ(TextRenderer(testfonts::library()).layout("one two three", s).lines.size(), 1u);
}

TEST(TextRenderer, lines_stack_by_the_line_height) {
    RenderedText r = draw("A\nB\nC", style("NewRussianLight", 20));
    EXPECT_EQ(r.layout.lineHeight, 20);
    // Three lines of 20 px make 60, and the third begins at 2 * 20 = 40.
    EXPECT_EQ(r.bitmap.height(), 60);
    EXPECT_EQ(r.layout.lines[2].top, 40);
}

TEST(TextRenderer, letter_spacing_widens_or_tightens_every_gap) {
    TextStyle s = style("PixelLCD", 18);  // 13 px a digit
    auto layout = [&](int spacing) {
        s.letterSpacing = spacing;
        return TextRenderer(testfonts::library()).layout("00000", s);
    };
    // Five digits make 5 * 13 = 65 px. Spacing counts for the four gaps only: 65 + 4 * 3 = 77, and
    // 65 - 4 = 61.
    EXPECT_EQ(layout(0).lines[0].width, 65);
    EXPECT_EQ(layout(3).lines[0].width, 77);
    EXPECT_EQ(layout(-1).lines[0].width, 61);
    s.letterSpacing = -1;
    RenderedText tight = draw("00000", s);
    EXPECT_GT(litCount(tight.bitmap), 0);
    EXPECT_EQ(tight.drawnBounds, tight.bitmap.opaqueBounds());
    // Spacing far below the glyph width folds the letters over each other without harm.
    s.letterSpacing = -1000;
    RenderedText folded = draw("ABCDEF", s);
    // The negative sum is held at 0, so the width can't fall below it.
    EXPECT_EQ(folded.layout.lines[0].width, 0);
    EXPECT_EQ(folded.drawnBounds, folded.bitmap.opaqueBounds());
}

TEST(TextRenderer, a_missing_glyph_draws_a_box_and_warns_once_per_code_point) {
    testsupport::LogCapture log;
    TextRenderer renderer(testfonts::library());
    RenderedText r = renderer.render(std::string(missingLetter) + missingLetter + "A", style("Uni05_63", 16));
    // A second size of the same font must not bring a second warning.
    renderer.render(missingLetter, style("Uni05_63", 32));
    ASSERT_EQ(r.layout.lines[0].glyphs.size(), 3u);
    EXPECT_TRUE(r.layout.lines[0].glyphs[0].missing);
    EXPECT_FALSE(r.layout.lines[0].glyphs[2].missing);
    EXPECT_GT(litCount(r.bitmap), 0);
    int warnings = static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("U+4E2D") != std::string::npos;
    }));
    EXPECT_EQ(warnings, 1);
}

TEST(TextRenderer, invalid_utf8_draws_replacement_boxes_without_failing) {
    testsupport::LogCapture log;
    RenderedText r = draw("a\xFF\xC3(b\xE2\x82", style("Uni05_53", 16));
    ASSERT_EQ(r.layout.lines.size(), 1u);
    std::u32string codes;
    for (const auto& g : r.layout.lines[0].glyphs) codes.push_back(g.code);
    // FF can start no character and gives one box. C3 wants a continuation byte, so it gives a box
    // and the bracket after it survives. E2 82 is cut off at the end and gives one box for both
    // bytes.
    EXPECT_EQ(codes, U"a\uFFFD\uFFFD(b\uFFFD");
    EXPECT_GT(litCount(r.bitmap), 0);
}

TEST(TextRenderer, a_fixed_box_clips_and_draw_onto_clips_at_the_edges) {
    TextStyle s = style("Uni05_53", 32);
    s.width = 10;
    s.height = 10;
    RenderedText r = draw("WWWW", s);
    EXPECT_EQ(r.bitmap.width(), 10);
    EXPECT_EQ(r.bitmap.height(), 10);
    BitmapData target(20, 20);
    // The text starts 5 px left of the target and runs past its lower edge. The returned bounds
    // cover only what landed inside, so x is 0 and the bottom edge is 20.
    PixelRect bounds = TextRenderer(testfonts::library()).draw(target, -5, 8, "HH", style("Uni05_53", 16));
    EXPECT_FALSE(bounds.isEmpty());
    EXPECT_EQ(bounds, target.opaqueBounds());
    EXPECT_EQ(bounds.x, 0);
    EXPECT_GE(bounds.y, 8);
    EXPECT_EQ(bounds.y + bounds.height, 20);
    EXPECT_EQ(TextRenderer(testfonts::library()).draw(target, 1 << 30, 1 << 30, "x", style()), PixelRect{});
}

TEST(TextRenderer, wide_digits_line_up_over_the_faint_zeros) {
    TextStyle s = style("PixelLCD", 44);
    TextRenderer renderer(testfonts::library());
    auto zeros = renderer.layout("00000", s);
    auto points = renderer.layout("12345", s);
    // Each digit must sit in the same column in both texts, or the score would drift off the zeros
    // behind it.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(zeros.lines[0].glyphs[i].x, points.lines[0].glyphs[i].x);
    EXPECT_EQ(zeros.lines[0].glyphs[1].x, 31) << "7.75 design px at four times the design";
}

TEST(TextRenderer, a_gutter_keeps_an_empty_margin_inside_the_box) {
    TextStyle s = style("PixelLCD", 9);
    auto plain = TextRenderer(testfonts::library()).layout("00 00", s);
    s.gutter = 2;
    RenderedText padded = draw("00 00", s);
    // The gutter of 2 is added on both sides, so each dimension grows by 4.
    EXPECT_EQ(padded.bitmap.width(), plain.boxWidth + 4);
    EXPECT_EQ(padded.bitmap.height(), plain.boxHeight + 4);
    EXPECT_GE(padded.drawnBounds.x, 2);
    EXPECT_GE(padded.drawnBounds.y, 2);
    s.wordWrap = true;
    s.width = 30 + 4;  // room for "00 00" (30 px) only inside the gutter
    EXPECT_EQ(TextRenderer(testfonts::library()).layout("00 00", s).lines.size(), 1u);
    // 33 - 4 leaves 29 px, one too few for five glyphs of 6 px, so the text breaks at the space.
    s.width = 30 + 3;
    EXPECT_EQ(TextRenderer(testfonts::library()).layout("00 00", s).lines.size(), 2u);
}
