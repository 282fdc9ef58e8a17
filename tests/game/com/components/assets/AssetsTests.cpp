// The asset store: start-up load, getters at scale 4, missing sprites, texts, level pictures, failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/clip/Clip.hpp"
#include "engine/core/EmbeddedFiles.hpp"
#include "engine/display/Sprite.hpp"
#include "src/com/components/assets/Assets.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/lang/Lang.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/game/support/AssetsFixture.hpp"
#include "tests/support/LogWatch.hpp"

using brellmoor::AssetLoadFailure;
using brellmoor::Assets;
using brellmoor::Constants;
using brellmoor::Lang;
using brellmoor::Payload;
using brellmoor::SignalsManager;

namespace {
// The whole line up to the sprite name, since countLines compares complete lines.
const std::string kWarning = "[WARNING] No se encontró bitmap para esta imagen: ";

class AssetsTest : public testsupport::AssetsFixture {
protected:
    // Counts lines equal to the text, so a line that merely contains it is not counted.
    int countLines(const std::string& text) const {
        return static_cast<int>(std::count(logLines.begin(), logLines.end(), text));
    }
};
}  // namespace

// The order is the point: hearers of the completed signal still see a reward of 0, and 15 is set
// only after they have returned.
TEST_F(AssetsTest, start_up_load_sends_completed_then_sets_the_clue_reward) {
    writeBundle();
    int heardReward = -1;
    std::vector<std::int64_t> ids;
    int owner = 0;
    SignalsManager::getInstance().addCallback(SignalsManager::ON_ASSETS_COMPLETED, &owner, "t", [&](const Payload* p) {
        // Reads the constant while the signal is being delivered, which is the only moment that
        // shows which of the two came first.
        heardReward = Constants::CLUES_REWARD_NUMBER;
        ids.push_back(p->integer("id"));
    });
    ASSERT_TRUE(loadAssets());
    EXPECT_EQ(ids, std::vector<std::int64_t>{1});
    EXPECT_EQ(heardReward, 0);
    EXPECT_EQ(Constants::CLUES_REWARD_NUMBER, 15);
    EXPECT_TRUE(Assets::getInstance().assetsCompleted());
    // Asking again once everything is loaded must not send the completed signal a second time.
    Assets::getInstance().loadAssets();
    runFrames(10);
    EXPECT_EQ(ids.size(), 1u);
}

TEST_F(AssetsTest, image_getters_follow_the_display_scale) {
    writeBundle();
    ASSERT_TRUE(loadAssets());
    auto& assets = Assets::getInstance();
    struct Case {
        const char* what;
        std::unique_ptr<engine::Bitmap> picture;
        double scale;
    };
    // A plain array, because each row owns its picture through a unique_ptr, and a vector would
    // have to copy the rows out of its initializer list. At display scale 4 an offset of 1 gives
    // 5, while the disabled picture with an offset of 3 gives 2 and not 7.
    Case cases[] = {
        {"getImage", assets.getImage("red_block"), 4},
        {"getImage +1", assets.getImage("red_block", 1), 5},
        {"getImage disabled", assets.getImage("red_block", 3, true), 2},
        {"getImageRaw", assets.getImageRaw("red_block"), 1},
        {"getImageRaw 3", assets.getImageRaw("red_block", 3), 3},
        {"getSprite", assets.getSprite("red_block"), 2},
        {"getSprite unscaled", assets.getSprite("red_block", false), 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.picture->scaleX(), c.scale);
        EXPECT_EQ(c.picture->scaleY(), c.scale);
        // The sprite is 10 by 6, so getImage reports 40 by 24.
        EXPECT_EQ(c.picture->width(), 10 * c.scale);
        EXPECT_EQ(c.picture->height(), 6 * c.scale);
        EXPECT_EQ(c.picture->bitmapData()->getPixel(0, 0), 0xFFFF0000u);
        // The second pixel is still the blue one: the scale belongs to the picture, and its pixel
        // data keeps the sprite's own size.
        EXPECT_EQ(c.picture->bitmapData()->getPixel(1, 0), 0xFF0000FFu);
    }
    // Every call makes its own pixels.
    EXPECT_NE(cases[0].picture->bitmapData().get(), cases[1].picture->bitmapData().get());
    // Spoils one picture and asks for the sprite again; shared pixels would show the change.
    cases[0].picture->bitmapData()->setPixel(0, 0, 0);
    EXPECT_EQ(assets.getImage("red_block")->bitmapData()->getPixel(0, 0), 0xFFFF0000u);
}

TEST_F(AssetsTest, scaled_bitmap_data_makes_sharp_blocks) {
    writeBundle();
    ASSERT_TRUE(loadAssets());
    auto data = Assets::getInstance().getScaledBitmapData("red_block", 3);
    // The size is asserted first, because the loop below reads every pixel up to it.
    ASSERT_EQ(data->width(), 30);
    ASSERT_EQ(data->height(), 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 30; ++x) {
            // Integer division maps a scaled pixel back to its source: x from 3 to 5 with y from 0
            // to 2 comes from source pixel (1, 0), the blue one. Smoothing would mix colours at
            // the edges of the blocks and fail.
            std::uint32_t expected = (x / 3 == 1 && y / 3 == 0) ? 0xFF0000FFu : 0xFFFF0000u;
            ASSERT_EQ(data->getPixel(x, y), expected) << x << "," << y;
        }
    auto plain = Assets::getInstance().getBitmapData("blue_half");
    EXPECT_EQ(plain->width(), 3);
    // The alpha of 0x80 must come through unchanged, so a half-transparent pixel is not made
    // opaque.
    EXPECT_EQ(plain->getPixel(2, 1), 0x800000FFu);
}

// The two families of getters differ on a missing name: pictures come back empty and log a
// warning, pixel buffers come back white and log nothing.
TEST_F(AssetsTest, missing_sprite_gives_empty_picture_with_a_warning_and_white_buffers_without) {
    writeBundle();
    ASSERT_TRUE(loadAssets());
    auto& assets = Assets::getInstance();
    // Drops the lines of the load, so that only the warnings of the calls below are counted.
    logLines.clear();
    testsupport::expectLogLine("No se encontró bitmap para esta imagen: nothing_here");
    auto image = assets.getImage("nothing_here");
    EXPECT_EQ(image->width(), 0);
    EXPECT_EQ(image->height(), 0);
    EXPECT_EQ(countLines(kWarning + "nothing_here"), 1);
    EXPECT_EQ(assets.getImageRaw("nothing_here")->width(), 0);
    EXPECT_EQ(assets.getSprite("nothing_here")->width(), 0);
    // One more line from getImageRaw and one from getSprite, on top of the one from getImage.
    EXPECT_EQ(countLines(kWarning + "nothing_here"), 3);

    logLines.clear();
    auto white = assets.getBitmapData("nothing_here");
    EXPECT_EQ(white->width(), 100);
    EXPECT_EQ(white->height(), 100);
    EXPECT_TRUE(white->isFullyOpaque());
    EXPECT_EQ(white->getPixel(50, 50), 0xFFFFFFFFu);
    auto scaled = assets.getScaledBitmapData("nothing_here", 2);
    // The white buffer is scaled like a sprite: 100 times 2 is 200, which makes (199, 199) its
    // last pixel.
    EXPECT_EQ(scaled->width(), 200);
    EXPECT_EQ(scaled->getPixel(199, 199), 0xFFFFFFFFu);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(AssetsTest, texts_come_from_the_current_language_only) {
    testsupport::registerUiTexts("en", {{"clues_ok", "OK"}, {"win_points", "points"}});
    // Portuguese is left without win_points on purpose, to show that the lookup does not fall back
    // to English.
    testsupport::registerUiTexts("pt", {{"clues_ok", "Certo"}});
    // Set before the load, so that the store starts in Portuguese.
    Lang::setDevice({"pt", {"pt-BR"}});
    writeBundle();
    ASSERT_TRUE(loadAssets());
    auto& assets = Assets::getInstance();
    EXPECT_EQ(assets.getText("clues_ok"), "Certo");
    EXPECT_EQ(assets.getText("win_points"), "");
    // The language can change after the load, and the next lookup follows it without another load.
    Lang::getInstance().setLang("en");
    EXPECT_EQ(assets.getText("win_points"), "points");
    EXPECT_EQ(assets.getText("no_such_id"), "");
}

TEST_F(AssetsTest, library_clips_and_app_classes_by_name) {
    writeBundle();
    auto& assets = Assets::getInstance();
    assets.registerClass("FondoDegradado", [] { return std::make_unique<engine::Sprite>(); });
    // A registered class can be made before any file has been loaded; library clips are asked for
    // only after the load.
    EXPECT_NE(assets.getAsset("FondoDegradado"), nullptr);
    ASSERT_TRUE(loadAssets());
    auto clip = assets.getAsset("HomeAnimation");
    ASSERT_NE(clip, nullptr);
    // The cast gives a second, plain pointer; clip keeps the ownership.
    auto* asClip = dynamic_cast<engine::Clip*>(clip.get());
    ASSERT_NE(asClip, nullptr);
    EXPECT_EQ(asClip->totalFrames(), 3);
    // Both objects are alive during the comparison, so different addresses mean that each call
    // builds a new clip.
    EXPECT_NE(assets.getAsset("HomeAnimation").get(), clip.get());
    testsupport::expectLogLine("[CLIP] no clip class \"NoSuchClass\"");
    EXPECT_EQ(assets.getAsset("NoSuchClass"), nullptr);
}

// Level pictures are held only while the completed signal is delivered. A second request therefore
// has to load them again and announce the level again.
TEST_F(AssetsTest, a_level_loaded_twice_completes_twice_and_releases_its_pictures) {
    writeBundle({3});
    ASSERT_TRUE(loadAssets());
    std::vector<std::int64_t> levels;
    int owner = 0;
    SignalsManager::getInstance().addCallback(SignalsManager::ON_IMAGES_LEVEL_COMPLETED, &owner, "t",
                                              [&](const Payload* p) {
                                                  levels.push_back(p->integer("level"));
                                                  // The pictures are there while the hearers run.
                                                  EXPECT_TRUE(Assets::getInstance().loader().has("LEVEL3_Row5"));
                                              });
    auto& assets = Assets::getInstance();
    for (int round = 1; round <= 2; ++round) {
        assets.loadImagesLevel(3);
        // Stops as soon as the round's signal has come, and after 30 frames at the latest, so a
        // level that never completes fails the check below instead of hanging.
        for (int i = 0; i < 30 && static_cast<int>(levels.size()) < round; ++i) runFrames(1);
        ASSERT_EQ(static_cast<int>(levels.size()), round);
        for (int row = 1; row <= 5; ++row) EXPECT_FALSE(assets.loader().has(Assets::levelRowId(3, row)));
        // Releasing the level must not take the shared sprite sheet with it.
        EXPECT_TRUE(assets.loader().has(Assets::SPRITESHEET_IMG_ID));
    }
    EXPECT_EQ(levels, (std::vector<std::int64_t>{3, 3}));
    // Leaves time for a late third signal, which must not come.
    runFrames(10);
    EXPECT_EQ(levels.size(), 2u);
}

TEST_F(AssetsTest, a_missing_start_up_file_is_reported_and_never_completes) {
    writeBundle();
    // Removed after the bundle is written, so this is the only file that is missing.
    std::filesystem::remove(folder_ / "animations" / "animations.json");
    std::vector<AssetLoadFailure> failures;
    // Set before the load, so that a failure during it reaches the list.
    Assets::getInstance().onLoadError = [&](const AssetLoadFailure& f) { failures.push_back(f); };
    EXPECT_FALSE(loadAssets());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].id, "animations");
    EXPECT_TRUE(failures[0].startUp);
    EXPECT_NE(failures[0].message.find("animations.json"), std::string::npos);
    // Both parts must stand in the same log line: the error mark and the name of the file.
    bool logged = std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) {
        return l.find("[ERROR]") != std::string::npos && l.find("animations.json") != std::string::npos;
    });
    EXPECT_TRUE(logged);
    EXPECT_FALSE(Assets::getInstance().assetsCompleted());
    EXPECT_TRUE(Assets::getInstance().startUpFailed());
    // The reward is set only after a completed start-up, so it stays at 0.
    EXPECT_EQ(Constants::CLUES_REWARD_NUMBER, 0);
}

TEST_F(AssetsTest, a_broken_sheet_description_is_reported) {
    writeBundle();
    // Well-formed JSON with a number where the frames belong, so it is the reading of the sheet
    // that fails and not the parser. The temporary stream closes the file at the end of the
    // statement, before the load.
    std::ofstream(folder_ / "spritesheets" / "spritesheet1-1.json") << "{\"frames\": 3}";
    std::vector<AssetLoadFailure> failures;
    Assets::getInstance().onLoadError = [&](const AssetLoadFailure& f) { failures.push_back(f); };
    EXPECT_FALSE(loadAssets());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].id, "spritesheet1-1JSON");
    EXPECT_TRUE(failures[0].startUp);
}

TEST_F(AssetsTest, a_missing_level_picture_is_reported_and_the_level_still_completes) {
    writeBundle({2});
    ASSERT_TRUE(loadAssets());
    // Removed once the start-up has succeeded, so the failure belongs to the level alone.
    std::filesystem::remove(folder_ / Assets::levelRowPath(2, 4));
    std::vector<AssetLoadFailure> failures;
    Assets::getInstance().onLoadError = [&](const AssetLoadFailure& f) { failures.push_back(f); };
    std::vector<std::int64_t> levels;
    int owner = 0;
    SignalsManager::getInstance().addCallback(SignalsManager::ON_IMAGES_LEVEL_COMPLETED, &owner, "t",
                                              [&](const Payload* p) { levels.push_back(p->integer("level")); });
    Assets::getInstance().loadImagesLevel(2);
    runFrames(30);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].id, "LEVEL2_Row4");
    // This flag separates the two outcomes: a start-up failure stops completion for good, while a
    // level goes on without the missing row.
    EXPECT_FALSE(failures[0].startUp);
    EXPECT_EQ(levels, std::vector<std::int64_t>{2});
}

TEST_F(AssetsTest, a_broken_interface_text_file_is_reported) {
    // The text element is never closed, so the XML is not well formed. The string is static
    // because the embedded file is registered by a pointer to its bytes, which must outlast this
    // test.
    static const std::string broken = "<ui><text id=\"a\" label=\"b\"></ui>";
    engine::EmbeddedFiles::add(Assets::uiFile("sv"), reinterpret_cast<const unsigned char*>(broken.data()),
                               broken.size());
    writeBundle();
    std::vector<AssetLoadFailure> failures;
    Assets::getInstance().onLoadError = [&](const AssetLoadFailure& f) { failures.push_back(f); };
    Assets::getInstance().loadAssets();
    // Checked without running a frame: the interface texts are read within loadAssets itself.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, "assets/text/ui/ui_sv.xml");
    // Puts the default texts back, so that later tests in the same process do not meet the broken
    // file.
    testsupport::registerDefaultUiTexts();
}

TEST_F(AssetsTest, a_level_asked_for_during_the_start_up_load_completes_after_it) {
    writeBundle({1});
    std::vector<std::string> order;
    int owner = 0;
    auto& bus = SignalsManager::getInstance();
    bus.addCallback(SignalsManager::ON_ASSETS_COMPLETED, &owner, "a",
                    [&](const Payload*) { order.push_back("assets"); });
    bus.addCallback(SignalsManager::ON_IMAGES_LEVEL_COMPLETED, &owner, "l",
                    [&](const Payload* p) { order.push_back("level " + std::to_string(p->integer("level"))); });
    Assets::getInstance().loadAssets();
    // No frame runs between the two calls, so the level is asked for while the start-up load is
    // still under way. The request must be neither lost nor finished first.
    Assets::getInstance().loadImagesLevel(1);
    runFrames(30);
    // One entry of each kind, with the start-up ahead of the level.
    EXPECT_EQ(order, (std::vector<std::string>{"assets", "level 1"}));
}
