// A small asset bundle written into a temp folder (sheet, description, clip library, level rows),
// embedded interface texts, a fresh ticker, clock and bus: what the toolkit's tests build on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/time/Ticker.hpp"
#include "tests/support/LogCapture.hpp"

namespace testsupport {

// Sheet sprites of the fixture: name -> rectangle in the 32 x 16 sheet picture.
struct FixtureSprite {
    std::string name;
    int x, y, w, h;
    std::uint32_t colour;  // every pixel of the sprite (0xAARRGGBB)
};
const std::vector<FixtureSprite>& fixtureSprites();

// Replaces the embedded interface-text file of a language; `texts` is id -> label.
void registerUiTexts(const std::string& lang, const std::map<std::string, std::string>& texts);
// Every language gets a file holding only "language" -> "language <code>".
void registerDefaultUiTexts();

class AssetsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the sheet, its description, the clip library and the level rows of `levels`.
    void writeBundle(const std::vector<int>& levels = {1});
    // loadAssets and frames until ON_ASSETS_COMPLETED or the limit; true when it came.
    bool loadAssets(int frameLimit = 60);
    void runFrames(int frames);
    // Frames until `seconds` of game time have passed.
    void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // The random source gives these values in turn, then repeats the last.
    void randomValues(std::vector<double> values);
    // Sets the stage size and the display scale from it.
    void setStage(int width, int height);

    std::filesystem::path folder_;
    engine::Ticker ticker_;
    engine::VirtualClock clock_;
    // Every log line of the test.
    testsupport::LogCapture log_{testsupport::LogCapture::Stderr::through};
    std::vector<std::string>& logLines = log_.lines;
};

}  // namespace testsupport
