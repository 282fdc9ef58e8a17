// Glyph atlases: reading the description and its picture, and bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetError.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/text/FontAtlas.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestFonts.hpp"

using engine::AssetError;
using engine::FontAtlas;
namespace fs = std::filesystem;

namespace {

std::string loadError(const std::string& folder, const std::string& asset) {
    try {
        FontAtlas::load(folder, asset);
    } catch (const AssetError& e) {
        return e.what();
    }
    return "";
}

// One 2 by 2 glyph at (0, 0), which fits inside the 4 by 4 picture the tests save beside it.
const char* validJson =
    R"({"family":"Tiny","image":"Tiny.png","strikes":[{"size":4,"ascent":3,"descent":1,"lineHeight":4,
  "glyphs":[{"code":65,"x":0,"y":0,"w":2,"h":2,"bearingX":0,"bearingY":2,"advance":3}]}]})";
}  // namespace

TEST(FontAtlas, every_font_asset_carries_the_needed_glyphs) {
    std::vector<char32_t> needed;
    for (char32_t c = 0x20; c <= 0x7E; ++c) needed.push_back(c);
    // Latin-1 Supplement and Latin Extended-A, which hold the accented letters of Polish, among
    // others.
    for (char32_t c = 0xA0; c <= 0x17F; ++c) needed.push_back(c);
    // Cyrillic from U+0401 to U+045F, less three code points that the fonts need not have.
    for (char32_t c = 0x401; c <= 0x45F; ++c)
        if (c != 0x40D && c != 0x450 && c != 0x45D) needed.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026}) needed.push_back(c);
    for (const char* asset : testfonts::allAssets) {
        const FontAtlas& font = testfonts::library().font(asset);
        EXPECT_EQ(font.family(), asset);
        for (char32_t c : needed)
            EXPECT_TRUE(font.hasGlyph(c)) << asset << " U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST(FontAtlas, picks_the_nearest_strike_and_a_whole_scale) {
    struct Case {
        const char* asset;
        int size;
        int strike;
        int scale;
    };
    // Strike size times scale comes close to the size asked: 40 gives 20 * 2, 64 in Standard0756
    // gives 13 * 5 = 65, and 66 in PixelLCD gives 34 * 2 = 68. The scale stays at 1 or more, so
    // sizes 5 and 0 fall to strikes 12 and 10 unscaled.
    const Case cases[] = {
        {"Uni05_53", 16, 16, 1},        {"Uni05_53", 24, 24, 1},       {"Uni05_53", 40, 20, 2},
        {"Uni05_53", 64, 32, 2},        {"Uni05_53", 44, 22, 2},       {"Uni05_53", 5, 12, 1},
        {"Uni05_63", 32, 32, 1},        {"PixelLCD", 44, 44, 1},       {"PixelLCD", 20, 10, 2},
        {"PixelLCD", 66, 34, 2},        {"PixelLCD", 27, 9, 3},        {"Standard0756", 64, 13, 5},
        {"NewRussianLight", 32, 10, 3}, {"NewRussianLight", 0, 10, 1},
    };
    for (const auto& c : cases) {
        FontAtlas::Choice choice = testfonts::library().font(c.asset).choose(c.size);
        ASSERT_NE(choice.strike, nullptr);
        EXPECT_EQ(choice.strike->size, c.strike) << c.asset << " " << c.size;
        EXPECT_EQ(choice.scale, c.scale) << c.asset << " " << c.size;
    }
}

TEST(FontAtlas, score_digits_share_one_advance) {
    const FontAtlas& lcd = testfonts::library().font("PixelLCD");
    for (const auto& strike : lcd.strikes()) {
        ASSERT_GT(strike.digitAdvance, 0) << strike.size;
        // With equal advances a changing score keeps its digits in the same columns.
        for (char32_t d = U'0'; d <= U'9'; ++d) EXPECT_EQ(strike.find(d)->advance, strike.digitAdvance) << strike.size;
    }
}

TEST(FontAtlas, a_missing_description_names_the_file) {
    testsupport::TempFolder dir("fontatlas");
    EXPECT_NE(loadError(dir.path().string(), "Nowhere").find(dir.path().string() + "/Nowhere.json"), std::string::npos);
}

TEST(FontAtlas, a_malformed_description_names_the_file_and_the_fault) {
    testsupport::TempFolder dir("fontatlas");
    // The picture is good, so each error must come from the description.
    engine::BitmapData(4, 4).savePng(dir.path().string() + "/Tiny.png");
    struct Case {
        const char* json;
        const char* fault;
    };
    // Each fault is a piece of text the message must contain. The glyph at (3, 3) is 2 wide and so
    // ends at 5, past the 4 px picture.
    const Case cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1,2]", "expected a JSON object"},
        {R"({"image":"Tiny.png","strikes":[]})", "\"family\""},
        {R"({"family":"Tiny","image":"../x.png","strikes":[{}]})", "\"image\""},
        {R"({"family":"Tiny","image":"Tiny.png","strikes":[]})", "\"strikes\""},
        {R"({"family":"Tiny","image":"Tiny.png","strikes":[{"size":4,"ascent":3,"descent":1,"lineHeight":4}]})",
         "\"glyphs\""},
        {R"({"family":"Tiny","image":"Tiny.png","strikes":[{"size":4,"ascent":3,"descent":1,"lineHeight":4,
            "glyphs":[{"code":65,"x":3,"y":3,"w":2,"h":2,"bearingX":0,"bearingY":2,"advance":3}]}]})",
         "outside the atlas"},
        {R"({"family":"Tiny","image":"Tiny.png","strikes":[{"size":4,"ascent":3,"descent":1,"lineHeight":4,
            "glyphs":[{"code":65,"x":0,"y":0,"w":2,"h":2,"bearingX":0,"bearingY":2}]}]})",
         "\"advance\""},
    };
    // Inserted after the opening brace: a declared width of 5 against a real width of 4.
    const std::string wrongSize = std::string(validJson).replace(1, 0, "\"imageWidth\":5,");
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // The case keeps only a pointer, so wrongSize has to outlive the loop.
    all.push_back({wrongSize.c_str(), "not of the size"});
    for (const auto& c : all) {
        dir.write("Tiny.json", c.json);
        std::string error = loadError(dir.path().string(), "Tiny");
        EXPECT_NE(error.find(dir.path().string() + "/Tiny.json"), std::string::npos) << c.json << " -> " << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(FontAtlas, a_missing_or_broken_image_names_the_image) {
    testsupport::TempFolder dir("fontatlas");
    dir.write("Tiny.json", validJson);
    EXPECT_NE(loadError(dir.path().string(), "Tiny").find(dir.path().string() + "/Tiny.png"), std::string::npos);
    dir.write("Tiny.png", "not a png");
    EXPECT_NE(loadError(dir.path().string(), "Tiny").find(dir.path().string() + "/Tiny.png"), std::string::npos);
    engine::BitmapData(4, 4).savePng(dir.path().string() + "/Tiny.png");
    // With a real picture the same description loads, which shows that the picture alone caused
    // the two errors.
    EXPECT_EQ(loadError(dir.path().string(), "Tiny"), "");
}
