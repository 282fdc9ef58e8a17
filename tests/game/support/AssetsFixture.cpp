// The toolkit tests' world: a temp asset bundle, embedded texts, ticker, clock and bus.
#include "tests/game/support/AssetsFixture.hpp"
#include "engine/core/Singletons.hpp"
#include "tests/game/support/EmbeddedFixture.hpp"

#include <algorithm>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/EmbeddedFiles.hpp"
#include "engine/graphics/BitmapData.hpp"
#include "engine/time/Time.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/components/text/FontManager.hpp"
#include "src/com/components/utils/Utils.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestFonts.hpp"

namespace testsupport {

namespace {

// Works in one pass over the input, so the ampersand that begins an entity it has just written is
// not escaped again. The greater-than sign passes through unchanged, which XML allows inside a
// quoted attribute.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"') out += "&quot;";
        else if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else out += c;
    }
    return out;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary: it closes at the end of this statement, so the whole text is on
    // disk before the caller goes on. An existing file is overwritten.
    std::ofstream(path) << text;
}
}  // namespace

// The rectangles must not overlap and must stay inside the 32 x 16 sheet: plate, for one, ends
// exactly at its corner (16 + 16 = 32, 8 + 8 = 16). Only blue_half is translucent, with alpha
// 0x80.
const std::vector<FixtureSprite>& fixtureSprites() {
    static const std::vector<FixtureSprite> sprites = {
        {"red_block", 0, 0, 10, 6, 0xFFFF0000},  {"green_square", 10, 0, 4, 4, 0xFF00FF00},
        {"blue_half", 14, 0, 3, 2, 0x800000FF},  {"button_normal", 0, 8, 8, 8, 0xFF102030},
        {"button_over", 8, 8, 8, 8, 0xFF405060}, {"plate", 16, 8, 16, 8, 0xFF777777},
        {"row_1-1", 20, 0, 2, 2, 0xFFAAAAAA},
    };
    return sprites;
}

void registerUiTexts(const std::string& lang, const std::map<std::string, std::string>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- interface texts -->\n<ui>\n";
    // Only the label is escaped; an id goes in as it is, so it must hold no quote, ampersand or
    // less-than sign.
    for (const auto& [id, label] : texts) xml += "  <text id=\"" + id + "\" label=\"" + xmlEscape(label) + "\"/>\n";
    xml += "</ui>\n";
    putEmbeddedFixture(brellmoor::Assets::uiFile(lang), xml);
}

void registerDefaultUiTexts() {
    for (const auto& lang : brellmoor::Assets::UI_LANGS) registerUiTexts(lang, {{"language", "language " + lang}});
}

void AssetsFixture::SetUp() {
    folder_ = testsupport::testFolder();
    engine::Ticker::setCurrent(&ticker_);
    engine::Time::setClock(&clock_);
    engine::Singletons::destroyAll();
    brellmoor::Lang::setDevice({"en", {"en-GB"}});
    brellmoor::Assets::setBundleFolder(folder_.string());
    registerDefaultUiTexts();
    brellmoor::FontManager::setFontFolder(testfonts::folder());
    // Comes after destroyAll because it writes into the Utils singleton.
    setStage(640, 960);
}

// The globals are unhooked here because ticker_ and clock_ die with the fixture, and a source set
// by randomValues would otherwise reach the next test.
void AssetsFixture::TearDown() {
    engine::Singletons::destroyAll();
    brellmoor::Utils::setRandomSource(nullptr);
    engine::Time::setClock(nullptr);
    engine::Ticker::setCurrent(nullptr);
}

void AssetsFixture::writeBundle(const std::vector<int>& levels) {
    engine::BitmapData sheet(32, 16, 0x00000000);
    nlohmann::json frames = nlohmann::json::array();
    for (const auto& s : fixtureSprites()) {
        sheet.fillRect({s.x, s.y, s.w, s.h}, s.colour);
        frames.push_back({{"filename", s.name}, {"frame", {{"x", s.x}, {"y", s.y}, {"w", s.w}, {"h", s.h}}}});
    }
    // One pixel of red_block in another colour, so that copies can be told from fills.
    sheet.setPixel(1, 0, 0xFF0000FF);
    std::filesystem::create_directories(folder_ / "spritesheets");
    sheet.savePng((folder_ / "spritesheets" / "spritesheet1-1.png").string());
    writeText(folder_ / "spritesheets" / "spritesheet1-1.json", nlohmann::json{{"frames", frames}}.dump());

    // In the JSON library's brace syntax a list of pairs that each start with a string becomes an
    // object, and other lists become arrays. The extra braces around a single frame, image or
    // child therefore keep it inside an array.
    nlohmann::json clips = {{"clips",
                             {{"HomeAnimation",
                               {{"frames",
                                 {{{"label", "one"}, {"images", {{{"frame", "red_block"}, {"x", 0}, {"y", 0}}}}},
                                  {{"label", "two"}, {"images", {{{"frame", "green_square"}, {"x", 0}, {"y", 0}}}}},
                                  {{"images", {{{"frame", "green_square"}, {"x", 1}, {"y", 0}}}}, {"stop", true}}}}}},
                              {"_letterTextAlignedLeft",
                               {{"children", {{{"name", "_txt"}, {"kind", "text"}, {"x", 0}, {"y", 0}}}},
                                {"frames", {{{"stop", true}}}}}}}}};
    writeText(folder_ / "animations" / "animations.json", clips.dump());

    for (int level : levels) {
        std::filesystem::create_directories(folder_ / "grids");
        for (int row = 1; row <= 5; ++row) {
            // Each row gets its own opaque blue, from 40 for row 1 to 200 for row 5, so a test can
            // tell the rows apart. The product has to stay within 255 or it spills into green.
            engine::BitmapData picture(4, 4, 0xFF000000u | static_cast<std::uint32_t>(row * 40));
            picture.savePng((folder_ / brellmoor::Assets::levelRowPath(level, row)).string());
        }
    }
}

bool AssetsFixture::loadAssets(int frameLimit) {
    bool done = false;
    int owner = 0;
    auto& bus = brellmoor::SignalsManager::getInstance();
    // Registered before the load starts, so a completion sent during the loadAssets call is caught
    // too; the loop then runs no frames.
    bus.addCallback(brellmoor::SignalsManager::ON_ASSETS_COMPLETED, &owner, "fixture",
                    [&](const brellmoor::Payload*) { done = true; });
    brellmoor::Assets::getInstance().loadAssets();
    for (int i = 0; i < frameLimit && !done; ++i) runFrames(1);
    // The callback refers to locals of this function, so it has to go before the return, on a
    // time-out as well.
    bus.removeCallback(brellmoor::SignalsManager::ON_ASSETS_COMPLETED, &owner, "fixture");
    return done;
}

void AssetsFixture::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first so that the ticker sees the new frame's time; 60 frames make one
        // virtual second.
        clock_.onFrame(1.0 / 60.0);
        ticker_.update(clock_.nowSeconds());
    }
}

void AssetsFixture::randomValues(std::vector<double> values) {
    // The position is shared, so copies of the source advance together. With 0.2 and 0.7 the draws
    // are 0.2, 0.7, 0.7 and so on; the list needs at least one value.
    auto index = std::make_shared<std::size_t>(0);
    brellmoor::Utils::setRandomSource([values, index] {
        double v = values[std::min(*index, values.size() - 1)];
        ++*index;
        return v;
    });
}

void AssetsFixture::setStage(int width, int height) {
    auto& utils = brellmoor::Utils::getInstance();
    utils.stageWidth = width;
    utils.stageHeight = height;
    utils.setScale();
}

}  // namespace testsupport
