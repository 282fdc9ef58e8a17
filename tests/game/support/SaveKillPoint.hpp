// Kills inside the save's steps: a kill inside the save's n-th commit or n-th row change, and one row of a
// table of such kills. A test kills a game in a child case (tests/support/ChildCase.hpp), a fresh program.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testsupport {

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
// What a child case needs to make the point's kill on the save in `folder` ("folder", "rowChange", "commit"),
// and, in that child case, the kill armed from them.
std::map<std::string, std::string> killValues(const SaveKillPoint& point, const std::filesystem::path& folder);
void armHandedKill();

}  // namespace testsupport
