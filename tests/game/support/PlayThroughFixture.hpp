// A player who goes through the game by real taps on the real bundle: from HOME to a level, each
// character of it opened on the grid and named on the on-screen keyboard, with a wrong answer
// first where the plan says so. Every step waits for the screen it needs and skips characters
// the save already holds as solved, so a run can be cut anywhere and carried on after a restart.
#pragma once

#include <set>
#include <string>

#include "game/support/PlayScreenFixture.hpp"

namespace testsupport {

class PlayThroughFixture : public PlayScreenFixture {
protected:
    struct Plan {
        // Characters (1 to 25) answered wrongly once before the right name.
        std::set<int> wrongFirst;
    };

    // From HOME by the play button; true when LEVELS shows.
    bool toLevels();
    // From LEVELS by the level's button; the tutorial, when it comes, is read through and closed.
    bool enterLevel(int level);
    // From the grid: the character opened, named (after a wrong answer where planned), its win panels
    // waited out, and back on the grid. True when the save holds it solved.
    bool solve(int level, int number, bool wrongFirst);
    // Every unsolved character of the level from `first` to `last`, in order.
    bool solveLevel(int level, int first, int last, const Plan& plan = {});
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
    bool typeName(const std::string& label, bool right);
    bool pressCheck();
    bool openTyping(int number);
};

}  // namespace testsupport
