// The whole game headless on the virtual clock with its own built bundle (real art, levels and
// names), brought to the play screen: helpers to open a level and tap where a player would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "com/mediator/GridMediator.hpp"
#include "com/views/sections/GridView.hpp"
#include "testing/Driver.hpp"

namespace testsupport {

class PlayScreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Launches the app and runs it to the home screen.
    void launchToHome(int width = 720, int height = 1280, const std::string& languageTag = "en-GB");
    // Asks for the level as the levels screen does and runs until the play screen shows it.
    void openLevel(const std::string& levelId);
    // Frames until the play state is `state` (or `seconds` have passed); true when reached.
    bool runUntilState(const std::string& state, double seconds = 3.0);
    // The stage centre of tile (column, row) of the grid at zoom 1.
    engine::Point tileCentre(int column, int row) const;
    // A tap on the stage centre: the character shown at the strip zoom.
    void tapCharacter();
    // A horizontal drag on the character, `pixelsPerFrame` each frame for `frames` frames.
    void swipe(double pixelsPerFrame, int frames = 3);
    // A tap on the key of the on-screen keyboard that writes `text`; false when no key shows it.
    bool tapKey(const std::string& text);
    // A tap on the centre of an object on the stage, then a frame; false when it is not on the stage.
    bool tapObject(const engine::DisplayObject& object);
    // The payload ids (or, with `key`, that key's texts) heard for `id` since launch, in order.
    std::vector<std::string> heard(const std::string& id, const std::string& key = "id") const;
    void screenshot(const std::string& name);
    bool logHas(const std::string& text) const;

    brellmoor::GridMediator& mediator() const;
    brellmoor::GridView& view() const;

    std::filesystem::path folder_;
    // Where the next launch finds its asset bundle ("<appDir>/assets").
    std::filesystem::path appDir_ = BRELLMOOR_BINARY_DIR;
    std::unique_ptr<engine::testing::Driver> driver_;
    struct Heard {
        std::string id;
        std::string payloadId;
        std::string label;
    };
    std::vector<Heard> heard_;
    std::vector<std::string> logLines_;

private:
    int sink_ = 0;
    int owner_ = 0;
};

}  // namespace testsupport
