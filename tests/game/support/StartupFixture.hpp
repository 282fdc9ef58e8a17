// The whole game headless on the virtual clock, from launch: a temp data folder, the levels
// fixture, the start-up seam's double, and a record of the bus signals of the start-up chain.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/support/StartupServicesDouble.hpp"
#include "testing/Driver.hpp"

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
    // The first time `id` was heard; -1 when never.
    double timeOf(const std::string& id) const;
    unsigned long long frameOf(const std::string& id) const;
    std::vector<Heard> heardOf(const std::string& id) const;
    std::vector<std::string> journal() const;
    bool logHas(const std::string& text) const;
    // A PNG of the stage into the build's screenshot folder.
    void screenshot(const std::string& name);

    std::filesystem::path folder_;
    // The operating-system string the next launch reports.
    std::string osName_ = "Linux";
    std::shared_ptr<StartupServicesDouble::State> seam_;
    std::unique_ptr<engine::testing::Driver> driver_;
    std::vector<Heard> heard_;
    std::vector<std::string> logLines_;

private:
    int sink_ = 0;
    int owner_ = 0;
};

}  // namespace testsupport
