// The whole game headless on the virtual clock, from launch, on the real built bundle (its art,
// texts, levels and character names): a temp data folder, the start-up seam's double (the real load,
// started late), and a record of the bus signals. Screen tests tap real buttons at their places.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/BitmapData.hpp"
#include "engine/testing/Driver.hpp"
#include "tests/game/support/PixelMask.hpp"
#include "tests/game/support/StartupServicesDouble.hpp"
#include "tests/support/LogCapture.hpp"

namespace testsupport {

class StartupFixture : public ::testing::Test {
protected:
    struct Heard {
        std::string id;
        std::string payloadId;
        double time;
        unsigned long long frame;
    };

    void SetUp() override;
    void TearDown() override;

    // Launches the app (the document class on a fresh stage of that size).
    void launch(int width = 720, int height = 1280);
    // Drops the app and every singleton; the data folder stays (the next launch is a second start).
    void quit();
    // Frames until `id` has been heard (or `seconds` of game time have passed); true when heard.
    bool runUntil(const std::string& id, double seconds = 60.0);
    // Launches and runs until the home screen has finished showing; true when it has.
    bool launchToHome(int width = 720, int height = 1280);
    // Sets the app's wall clock (seconds since 1970) to read `seconds` now; each launch starts a
    // new clock, so a restart that must go on from a moment sets it again.
    void setWallClock(std::int64_t seconds);
    // The first time `id` was heard; -1 when never.
    double timeOf(const std::string& id) const;
    unsigned long long frameOf(const std::string& id) const;
    std::vector<Heard> heardOf(const std::string& id) const;
    std::vector<std::string> journal() const;
    bool logHas(const std::string& text) const;
    // A tap on a free-clues button at (x, y). The clue panel's mediator carries it on to the
    // publisher (the loading message, then a clue video); in a game without that hearer, this does
    // its part, so what the tapped screen and the publisher do is still seen end to end. True when
    // the game carried the tap on itself.
    bool tapFreeClues(double x, double y);
    // A PNG of the stage into the build's screenshot folder.
    void screenshot(const std::string& name);
    // The stage as a snapshot draws it now.
    engine::BitmapData drawnStage() const;
    // The stage as drawn with these objects hidden; each keeps its visibility after.
    engine::BitmapData drawnWithout(const std::vector<engine::DisplayObject*>& objects) const;
    // The stage pixels that these objects account for as shown now: those that change when they
    // are hidden (none for a hidden object).
    PixelMask drawnBy(const std::vector<engine::DisplayObject*>& objects) const;

    std::filesystem::path folder_;
    // The operating-system string the next launch reports.
    std::string osName_ = "Linux";
    // The device language the next launch reports.
    std::string languageTag_ = "en-GB";
    std::shared_ptr<StartupServicesDouble::State> seam_;
    std::unique_ptr<engine::testing::Driver> driver_;
    std::vector<Heard> heard_;
    // Every log line of the test.
    testsupport::LogCapture log_{testsupport::LogCapture::Stderr::through};
    std::vector<std::string>& logLines_ = log_.lines;

private:
    int owner_ = 0;
};

}  // namespace testsupport
