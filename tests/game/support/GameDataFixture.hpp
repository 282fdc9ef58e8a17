// A clean game-data world for tests: a temp data folder, a fresh ticker and bus, and embedded
// levels and character files made up for the test (9 levels of 25, or fewer).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/time/Ticker.hpp"
#include "tests/support/LogCapture.hpp"

namespace testsupport {

// Registers a levels file with `levels` levels of 25 characters ("c<level>_<place>") and matching
// character files for every language.
void registerLevelsFixture(int levels);
// The <level> element of made-up level n, and that level's <char> entries for the character files.
std::string fixtureLevel(int n);
std::string fixtureCharacters(int n);
// Registers `levels` (<level> elements) as the levels file and `characters` (<char> entries) as
// every character file.
void registerLevelsFile(const std::string& levels, const std::string& characters);

class GameDataFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Drops every singleton and starts again on the same data folder (a new run of the app).
    void restartApp();
    // In a child case (tests/support/ChildCase.hpp): the app started again on the data folder the parent
    // handed over as "folder".
    void restartOnHandedFolder();
    // The singletons of the game data, gone (the bus, languages, files, save, player).
    static void dropGameData();
    // Calls DatabaseCommand and runs frames until ON_DATABASE_INITIALIZED; returns the frames it took.
    int initDatabase(int frameLimit = 2000);
    void runFrames(int frames);
    std::filesystem::path dbPath() const { return folder_ / "bz1.db"; }
    // The first column of the first row of `sql`, read on a connection of its own; -1 without a row.
    std::int64_t scalar(const std::string& sql) const;
    // Runs `sql` on the save file through a connection of its own.
    void execOnFile(const std::string& sql) const;
    // The save file's bytes, and the save put back to such bytes (its journal gone, the app restarted),
    // for kill-point tests that start each case from the same save.
    std::string saveBytes() const;
    void putSaveBack(const std::string& bytes);
    // The save file passes SQLite's integrity check.
    void expectSaveIntact() const;
    // The saves put aside next to the save file ("bz1.db.broken-<time>").
    std::vector<std::filesystem::path> asideFiles() const;
    // Every log line of the test.
    testsupport::LogCapture log_{testsupport::LogCapture::Stderr::through};
    std::vector<std::string>& logLines = log_.lines;

    std::filesystem::path folder_;
    engine::Ticker ticker_;
    double now_ = 0;
};

}  // namespace testsupport
