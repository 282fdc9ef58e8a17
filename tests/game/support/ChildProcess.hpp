// Kill-point helpers: a body run in a child process that may kill itself, and a kill inside the
// save's n-th commit.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

// Runs `body` in a child process, which ends when it kills itself or when `body` returns.
// Returns the last line the child wrote to `report` before it ended.
std::string inChild(const std::function<void(int report)>& body);
// Kills this process inside the save's `n`-th commit, before that commit lands.
void killAtCommit(int n);
// Kills this process inside the save's `n`-th row change, before its statement ends.
void killAtRowChange(int n);

}  // namespace testsupport
