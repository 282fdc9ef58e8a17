// Text labels: font table, size table, upper-casing, language refresh, centring, colours, glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Shape.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/text/Utf8.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/text/Label.hpp"
#include "tests/game/support/AssetsFixture.hpp"

using brellmoor::Assets;
using brellmoor::Constants;
using brellmoor::FontManager;
using brellmoor::Label;
using brellmoor::LabelOptions;
using brellmoor::Lang;

namespace {
// Drives Label and FontManager against a freshly written and loaded asset bundle, and reads the
// results back as text styles, positions and pixels. Setup registers English and Spanish texts,
// loads the assets and creates the font manager before a test builds its labels. The tests then
// build labels from option records into one shared holder sprite and change text, language, colour
// or position. Redraws are told apart by the unique id of the bitmap data, glyphs by the pixels
// inside their opaque bounds.
class LabelTest : public testsupport::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        testsupport::registerUiTexts("en", {{"clues_ok", "got it"}, {"win_points", "points"}});
        testsupport::registerUiTexts("es", {{"clues_ok", "entendido"}, {"win_points", "puntos"}});
        writeBundle();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test builds labels
        // after a failed load.
        ASSERT_TRUE(loadAssets());
        FontManager::getInstance();
    }

    // With the id left empty a language change does not touch the text. Upper-casing is not set
    // here, so the record's default applies, which turns it on.
    LabelOptions body(std::string text, int size = 16, std::string id = "") {
        return LabelOptions(std::move(id), std::move(text), size, 0xFFFFFF, false,
                            FontManager::getInstance().getFontName(Constants::STANDARD_0756));
    }

    bool anyLine(const std::string& part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    // A fixture member, so it outlives the labels, which are locals of the test bodies and keep
    // their bitmaps in it.
    engine::Sprite holder;
};

// The drawn pixels inside their opaque bounds, as a comparable picture.
engine::BitmapData ink(const Label& label) { return label.getBitmapData().subImage(label.opaqueBounds()); }

// Which drawing is on display: every redraw makes new pixel data.
std::uint64_t drawing(const Label& label) { return label.getBitmap()->bitmapData()->uniqueId(); }
}  // namespace

TEST_F(LabelTest, font_ids_map_to_the_embedded_assets) {
    struct Case {
        std::string id, family;
    };
    // Constant names and family names do not line up: STANDARD_0765 gives Uni05_63, while the
    // family Standard0765 belongs to NUMBER_FONT.
    const Case cases[] = {
        {Constants::NUMBER_FONT, "Standard0765"},         {Constants::NUMBER_BOLD_FONT, "Standard0756"},
        {Constants::STANDARD_0765, "Uni05_63"},           {Constants::STANDARD_0756, "Uni05_53"},
        {Constants::PIXEL_LCD_FONT, "PixelLCD"},          {Constants::RUSSIAN_FONT, "NewRussianLight"},
        {Constants::RUSSIAN_BOLD_FONT, "NewRussianBold"},
    };
    for (const auto& c : cases) EXPECT_EQ(FontManager::getInstance().getFontName(c.id), c.family) << c.id;
    // Cleared so that the match below must come from the failed lookup, which returns an empty
    // name and logs the id.
    logLines.clear();
    EXPECT_EQ(FontManager::getInstance().getFontName("NO_SUCH_FONT"), "");
    EXPECT_TRUE(anyLine("NO_SUCH_FONT"));
}

TEST_F(LabelTest, size_table_gives_drawn_size_spacing_and_y_adjustment) {
    struct Case {
        int size, drawn, spacing, yAdjust;
    };
    // The sizes sit at the edges of the bands. Below 16 the text is drawn at 16 with spacing -1;
    // from 16 on it keeps its own size and spacing 0. The y adjustment has finer bands, for
    // example -5 at 8, -20 at 9 to 11 and -7 at 12.
    const Case cases[] = {
        {-3, 16, -1, -20}, {0, 16, -1, -20},  {1, 16, -1, -5},  {6, 16, -1, -5},  {8, 16, -1, -5},  {9, 16, -1, -20},
        {10, 16, -1, -20}, {11, 16, -1, -20}, {12, 16, -1, -7}, {15, 16, -1, -7}, {16, 16, 0, -8},  {17, 17, 0, -8},
        {18, 18, 0, -9},   {23, 23, 0, -9},   {24, 24, 0, -11}, {31, 31, 0, -11}, {32, 32, 0, -14}, {39, 39, 0, -14},
        {40, 40, 0, -17},  {41, 41, 0, -20},  {64, 64, 0, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Label label(body("Abc", c.size), holder);
        EXPECT_EQ(label.textStyle().size, c.drawn);
        EXPECT_EQ(label.textStyle().letterSpacing, c.spacing);
        EXPECT_EQ(label.yAdjust, c.yAdjust);
        // No y was set, so the position is the adjustment alone.
        EXPECT_EQ(label.y(), c.yAdjust);
    }
}

TEST_F(LabelTest, one_record_gives_alike_labels) {
    // Size 6 adds -1 to the letter spacing, so 2 becomes 1 in each label. Were the sum written
    // back into the shared record, the second label would get 0 and the third -1.
    LabelOptions options = body("same", 6);
    options.letterSpacing = 2;
    Label a(options, holder), b(options, holder), c(options, holder);
    for (const Label* l : {&a, &b, &c}) EXPECT_EQ(l->textStyle().letterSpacing, 1);
    EXPECT_EQ(options.letterSpacing, 2);
    EXPECT_EQ(options.size, 6);
}

TEST_F(LabelTest, upper_cases_at_creation_but_not_in_set) {
    // The Polish letters lie outside ASCII, so a byte-wise upper-casing would leave them small.
    Label label(body("zażółć gęślą jaźń"), holder);
    EXPECT_EQ(label.getText(), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    label.set("lower case");
    EXPECT_EQ(label.getText(), "lower case");
    LabelOptions keep = body("Keep me");
    keep.toUppercase = false;
    EXPECT_EQ(Label(keep, holder).getText(), "Keep me");
}

TEST_F(LabelTest, bound_label_redraws_in_the_new_language_and_unbound_keeps_its_text) {
    Label bound(body("got it", 16, "clues_ok"), holder);
    Label free(body("fixed"), holder);
    // Replaces the text but not the id, so the language change below still looks up clues_ok and
    // upper-cases what it finds.
    bound.set("lower");
    auto before = drawing(bound);
    Lang::getInstance().setLang("es");
    EXPECT_EQ(bound.getText(), "ENTENDIDO");
    EXPECT_NE(drawing(bound), before);
    EXPECT_EQ(free.getText(), "FIXED");
    // Redrawn labels move to the top of their holder.
    EXPECT_EQ(holder.getChildAt(holder.numChildren() - 1), bound.getBitmap());

    // A new id alone redraws nothing; its text appears at the next language change.
    bound.changeID("win_points");
    EXPECT_EQ(bound.getText(), "ENTENDIDO");
    Lang::getInstance().setLang("en");
    EXPECT_EQ(bound.getText(), "POINTS");
}

TEST_F(LabelTest, centred_label_stays_centred_after_every_redraw) {
    engine::Shape plate;
    plate.graphics().fillRect(0, 0, 200, 10, 0x333333);
    Label label(body("got it", 16, "clues_ok"), holder);
    // The plate is 200 wide from x 0, so its middle is 100 and the label must start at 100 minus
    // half its own width. Text, language and colour changes each redraw the label, and the start
    // has to be worked out again from the new width.
    label.centerWith(plate);
    ASSERT_GT(label.width(), 0);
    EXPECT_DOUBLE_EQ(label.x(), 100 - label.width() / 2);
    label.set("a much longer text");
    EXPECT_DOUBLE_EQ(label.x(), 100 - label.width() / 2);
    Lang::getInstance().setLang("es");
    EXPECT_DOUBLE_EQ(label.x(), 100 - label.width() / 2);
    label.changeColor(0xFF0000);
    EXPECT_DOUBLE_EQ(label.x(), 100 - label.width() / 2);
}

TEST_F(LabelTest, redraw_keeps_y_and_alpha_resets_x_and_shows_the_label) {
    Label label(body("text"), holder);
    label.setX(30);
    // The label adds yAdjust to the value it is given: at size 16, 100 - 8 = 92.
    label.setY(100);
    EXPECT_EQ(label.yAdjust, -8);
    EXPECT_EQ(label.y(), 92);
    label.setAlpha(0.5);
    label.setVisible(false);
    label.set("other");
    EXPECT_EQ(label.x(), 0);
    EXPECT_EQ(label.y(), 92);
    EXPECT_EQ(label.alpha(), 0.5);
    EXPECT_EQ(label.getBitmap()->alpha(), 0.5);
    EXPECT_TRUE(label.visible());

    // Moves the bitmap directly, past the label's own setter. The redraw carries this raw y over
    // without adding yAdjust again, so it stays 0.
    label.getBitmap()->setY(0);
    label.set("again");
    EXPECT_EQ(label.y(), 0);
    // Reading y and writing it back moves the label by yAdjust.
    label.setY(label.y());
    EXPECT_EQ(label.y(), -8);
}

TEST_F(LabelTest, change_color_with_the_same_colour_redraws_once) {
    Label label(body("colour"), holder);
    auto first = drawing(label);
    label.changeColor(0x00FF00);
    auto second = drawing(label);
    EXPECT_NE(first, second);
    label.changeColor(0x00FF00);
    // An unchanged colour keeps the same pixel data. The single child below also shows that a
    // redraw removes the old bitmap from the holder.
    EXPECT_EQ(drawing(label), second);
    EXPECT_EQ(holder.numChildren(), 1);
    auto pixels = label.getBitmapData();
    const auto& b = label.opaqueBounds();
    bool green = false;
    // Just a fully opaque pixel counts as green: alpha 0xFF in front of the colour 00FF00.
    for (int y = b.y; y < b.y + b.height; ++y)
        for (int x = b.x; x < b.x + b.width; ++x) green = green || pixels.getPixel(x, y) == 0xFF00FF00u;
    EXPECT_TRUE(green);
}

TEST_F(LabelTest, empty_text_has_no_size) {
    Label label(body(""), holder);
    EXPECT_EQ(label.width(), 0);
    EXPECT_EQ(label.height(), 0);
    // An id without a registered text leaves the label empty at the next language change,
    // replacing the text it was created with.
    Label unknown(body("x", 16, "no_such_text"), holder);
    Lang::getInstance().setLang("es");
    EXPECT_EQ(unknown.getText(), "");
    EXPECT_EQ(unknown.width(), 0);
}

TEST_F(LabelTest, wrapping_label_keeps_its_box_width) {
    LabelOptions options = body("one two three four five six seven", 16);
    options.wordWrap = true;
    Label wrapped(options, holder);
    // No width was set, so 100 is the record's default. The bitmap takes the width of the box, not
    // that of the longest line.
    EXPECT_EQ(wrapped.getBitmapData().width(), 100);
    options.width = 60;
    Label narrow(options, holder);
    EXPECT_EQ(narrow.getBitmapData().width(), 60);
    // The narrower box breaks the same words into more lines.
    EXPECT_GT(narrow.height(), wrapped.height());
}

TEST_F(LabelTest, cyrillic_and_polish_texts_draw_real_glyphs) {
    const std::string box = "\xE4\xB8\x80";  // a CJK letter no game font carries
    for (const std::string& fontId : {Constants::STANDARD_0756, Constants::STANDARD_0765}) {
        LabelOptions options = body(box, 16);
        options.fontName = FontManager::getInstance().getFontName(fontId);
        // Keeps each letter in the case it is written in, so small and capital glyphs are both
        // drawn.
        options.toUppercase = false;
        Label missing(options, holder);
        engine::BitmapData boxInk = ink(missing);
        // The missing letter must leave visible ink, or comparing real letters with it would prove
        // nothing.
        ASSERT_FALSE(boxInk.isEmpty());
        // Drops whatever drawing the missing letter logged, so the last check in the loop covers
        // the real letters alone.
        logLines.clear();
        for (const std::string text : {"Съешь же ещё этих булок", "Zażółć gęślą jaźń ŻÓŁĆ"}) {
            for (char32_t code : engine::Utf8::decode(text)) {
                if (code == U' ') continue;
                // One letter per label, so a missing glyph cannot hide among drawn neighbours.
                options.text = engine::Utf8::encode(std::u32string(1, code));
                Label letter(options, holder);
                SCOPED_TRACE(fontId + " U+" + std::to_string(static_cast<unsigned>(code)));
                engine::BitmapData letterInk = ink(letter);
                ASSERT_FALSE(letterInk.isEmpty());
                EXPECT_NE(letterInk.pixels(), boxInk.pixels());
            }
        }
        EXPECT_FALSE(anyLine("has no glyph"));
    }
}
