// A play-through of level 1 and part of level 2 cut by SIGKILL at random frames, each cut followed by a restart that
// carries on from the save: after every kill the save is sound, every solved character's points and trophy are booked
// once, no clue is lost or given away, and the game comes back to HOME. The seeds are printed so a failing cut can be
// rerun.
//
// Each cut runs in a fresh program (this test program started again for the one-cut test), never in
// a fork of a process that has other threads: a fork copies a lock another thread holds, and the
// child can wait on it for ever. Every wait for a cut is bounded.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "engine/sql/SqlConnection.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/components/signals/SignalsManager.hpp"
#include "tests/game/support/PlayThroughFixture.hpp"
#include "tests/support/ChildCase.hpp"

namespace {

using brellmoor::Constants;

using testsupport::ChildCase;

constexpr const char* kOneCut = "KillRun.one_cut_of_the_play_through";

class KillRun : public testsupport::PlayThroughFixture {
protected:
    std::filesystem::path dbPath() const { return folder_ / brellmoor::TWDataBase::FILE_NAME; }

    std::int64_t number(engine::SqlConnection& c, const char* sql) {
        return c.prepare(sql).first()->columns().front().second.toInt();
    }

    // The save read apart from the game: sound, and the player's totals equal to the sums over the
    // solved rows.
    void expectSoundSave(const std::string& where) {
        SCOPED_TRACE(where);
        if (!std::filesystem::exists(dbPath())) return;  // killed before the save was made
        engine::SqlConnection c(dbPath().string(), engine::SqlOpenMode::ReadOnly);
        EXPECT_EQ(c.prepare("PRAGMA integrity_check").first()->columns().front().second.toText(), "ok");
        if (number(c, "SELECT COUNT(*) FROM sqlite_master WHERE name='usuario'") == 0) return;
        if (number(c, "SELECT COUNT(*) FROM usuario") == 0) return;
        EXPECT_EQ(number(c, "SELECT punctuation FROM usuario"),
                  number(c, "SELECT IFNULL(SUM(points),0) FROM personajes WHERE state='completed'"));
        EXPECT_EQ(number(c, "SELECT golds FROM usuario"),
                  number(c, "SELECT COUNT(*) FROM personajes WHERE state='completed' AND tries IN (-1,1)"));
        EXPECT_EQ(number(c, "SELECT silvers FROM usuario"),
                  number(c, "SELECT COUNT(*) FROM personajes WHERE state='completed' AND tries=2"));
        EXPECT_EQ(number(c, "SELECT bronzes FROM usuario"),
                  number(c, "SELECT COUNT(*) FROM personajes WHERE state='completed' AND tries=3"));
        EXPECT_EQ(number(c, "SELECT COUNT(*) FROM personajes WHERE state='completed' AND points IS NULL"), 0);
        // No video is watched here: every clue of the 15 is either in stock or spent on a character.
        EXPECT_EQ(
            number(c, "SELECT clues FROM usuario") + number(c, "SELECT IFNULL(SUM(spent_clues),0) FROM personajes"),
            15);
    }

    // From HOME: level 1 solved, then the first ten characters of level 2, from wherever the save stands.
    bool playFromHome() {
        if (!toLevels() || !enterLevel(1) ||
            !solveLevel(1, 1, 25, {.wrongFirst = {2, 7, 19}, .clues = {{3, 1}, {5, 3}, {12, 2}}}))
            return false;
        backKey();
        return section() == Constants::LEVELS && enterLevel(2) && solveLevel(2, 1, 10, {.wrongFirst = {4}});
    }

    // One cut in a fresh program on the save in folder_: "finished" or "stuck" when it ran to its
    // end, "" when it was killed (or did not end within the child cases' limit: the test then fails).
    std::string runCut(int frame) {
        return ChildCase::run(kOneCut, {{"folder", folder_.string()}, {"frame", std::to_string(frame)}},
                              ChildCase::Ending::byItsKillOrItsEnd);
    }

    int solvedCount() {
        if (!std::filesystem::exists(dbPath())) return 0;
        engine::SqlConnection c(dbPath().string(), engine::SqlOpenMode::ReadOnly);
        return static_cast<int>(number(c, "SELECT COUNT(*) FROM personajes WHERE state='completed'"));
    }
};

// 50 cuts; the sanitizer build, several times slower, makes 12 of them.
int killCount() {
    if (const char* text = std::getenv("BRELLMOOR_KILL_RUN_CUTS")) return std::atoi(text);
#ifdef __SANITIZE_ADDRESS__
    return 12;
#else
    return 50;
#endif
}

TEST_F(KillRun, the_play_through_killed_at_random_frames_keeps_a_sound_save_and_goes_on_after_each_restart) {
    const unsigned base = std::random_device{}();
    std::cout << "kill run: base seed " << base << " (each cut's seed is printed)" << std::endl;
    // The whole play-through of level 1 is about 15000 frames, 600 a character; cuts fall anywhere in the first
    // 1800 frames of each run (start-up, tutorial, typing, the win booked), and each restart runs on.
    std::uniform_int_distribution<int> when(1, 1800);
    const int cuts = killCount();
    for (int cut = 0; cut < cuts; ++cut) {
        const unsigned seed = base + static_cast<unsigned>(cut);
        std::mt19937 random(seed);
        const int frame = when(random);
        SCOPED_TRACE("cut " + std::to_string(cut) + ", seed " + std::to_string(seed) + ", frame " +
                     std::to_string(frame));
        const std::string last = runCut(frame);
        std::cout << "kill run: cut " << cut << " seed " << seed << " at frame " << frame << ": "
                  << (last.empty() ? "killed" : last) << ", " << solvedCount() << " solved" << std::endl;
        EXPECT_NE(last, "stuck");
        expectSoundSave("after the cut");
        ASSERT_TRUE(launchToHome()) << "the game comes back to HOME after the cut";
        quit();
    }
    ASSERT_TRUE(launchToHome() && playFromHome()) << "the play-through carries on to its end after the cuts";
    quit();
    expectSoundSave("at the end");
    EXPECT_EQ(solvedCount(), 35);
}

// One cut, run only as the child of the play-through above: it carries on from the save it is
// given and kills itself at the frame it is given.
TEST_F(KillRun, one_cut_of_the_play_through) {
    if (!ChildCase::isChild()) GTEST_SKIP() << "runs only as a cut of the kill run";
    folder_ = ChildCase::value("folder");
    const int frame = ChildCase::number("frame");
    int frames = 0;
    launch();
    engine::Registration registration = driver_->stage().listen(engine::EventType::EnterFrame, [&](engine::Event&) {
        if (++frames == frame) raise(SIGKILL);
    });
    const bool finished = runUntil(brellmoor::SignalsManager::ON_HOME_SHOW_FINISHED, 30) && playFromHome();
    ChildCase::report(finished ? "finished" : "stuck");
}

}  // namespace
