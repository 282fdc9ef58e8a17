// A player who goes through the game by real taps on the real bundle: from HOME to a level, each
// character of it opened on the grid and named on the on-screen keyboard, with a wrong answer
// first where the plan says so. Every step waits for the screen it needs and skips characters
// the save already holds as solved, so a run can be cut anywhere and carried on after a restart.
#pragma once

#include <map>
#include <set>
#include <string>

#include "tests/game/support/SettingsFixture.hpp"

namespace testsupport {

// What a run of the scripted player does on each character besides naming it.
struct PlayPlan {
    // Characters (1 to 25) answered wrongly once before the right name.
    std::set<int> wrongFirst = {};
    // Characters won by the thunderbolt (it must be charged when their turn comes).
    std::set<int> thunderbolt = {};
    // Characters whose first clues are bought (how many) before the name is typed.
    std::map<int, int> clues = {};
    // Characters before whose name the clue panel's video earns free clues.
    std::set<int> clueVideo = {};
};

class PlayThroughFixture : public SettingsFixture {
protected:
    using Plan = PlayPlan;

    // From HOME by the play button; true when LEVELS shows.
    bool toLevels();
    // From LEVELS by the level's button; the tutorial, when it comes, is read through and closed.
    bool enterLevel(int level);
    // From the grid: the character opened, named (after a wrong answer where planned), its win panels
    // waited out, and back on the grid. True when the save holds it solved.
    bool solve(int level, int number, bool wrongFirst);
    bool solve(int level, int number, const Plan& plan);
    // From the grid: the character opened, the thunderbolt panel opened from the typing mode and
    // used; the name written, the win waited out, and back on the grid.
    bool solveByThunderbolt(int level, int number);
    // Every unsolved character of the level from `first` to `last`, in order.
    bool solveLevel(int level, int first, int last, const Plan& plan = {});
    // In the typing mode: the clue panel opened by the play screen's clue button, the first `count`
    // clues bought where not bought yet, then closed by its close button.
    bool buyClues(int count);
    // In the typing mode: the clue panel's video watched to its reward, then the panel closed.
    bool watchClueVideo();
    // One step back by the back key, then the screen's move waited out.
    void backKey();
    // The current section ("HOME", "LEVELS", "GRID").
    std::string section() const;
    bool isSolved(int level, int number) const;
    std::string characterId(int level, int number) const;

    // Frames until `done` holds (or `seconds` have passed); true when it held.
    template <class Done>
    bool waitFor(Done done, double seconds) {
        const double until = driver_->now() + seconds;
        while (!done() && driver_->now() < until) driver_->advanceFrames(1);
        return done();
    }

private:
    // Every free slot filled (with the name, or with a wrong letter), then the check button.
    bool typeAndCheck(const std::string& label, bool right);
    bool openTyping(int number);
    bool waitOutTheWin(std::size_t winsBefore, int level, int number);
    bool openCluePanel();
    bool closeCluePanel();
};

}  // namespace testsupport
