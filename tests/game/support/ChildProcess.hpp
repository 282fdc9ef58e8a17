// Kill-point helpers: a body run in a child process that may kill itself, and a kill inside the
// save's n-th commit.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

// A child of inChild still running after this is killed, and the test fails.
constexpr int childLimitSeconds = 120;
// Runs `body` in a forked child process, which ends when it kills itself or when `body` returns.
// Returns the last line the child wrote to `report` before it ended. The child is a copy of this
// process: keep `body` to the save's own steps (a whole game in a fresh program is started as the
// kill run does).
std::string inChild(const std::function<void(int report)>& body);
// Kills this process inside the save's `n`-th commit, before that commit lands.
void killAtCommit(int n);
// Kills this process inside the save's `n`-th row change, before its statement ends.
void killAtRowChange(int n);

// One row of a table of kills around a save step: inside its n-th row change or its n-th commit
// (0: not there; both 0: after the step), and whether the step is then found stored.
struct SaveKillPoint {
    const char* name;
    int rowChange;
    int commit;
    bool stored;
};
// Arms the point's kill; call it in the child, just before the step.
void armKill(const SaveKillPoint& point);

}  // namespace testsupport
