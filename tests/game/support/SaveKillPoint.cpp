// Kills inside the save's steps, through SQLite's commit and row-change hooks.
#include "tests/game/support/SaveKillPoint.hpp"

#include <signal.h>
#include <sqlite3.h>

#include "src/com/components/database/TWDataBase.hpp"
#include "tests/support/ChildCase.hpp"

namespace testsupport {

namespace {
// Sets SQLite hooks on the save's open connection that count commits or row changes and raise
// SIGKILL at the chosen one. Both kinds share this target and count, and arming either starts the
// count from zero. In a child case, armHandedKill rebuilds the point from the strings killValues
// wrote.
int target = 0, seen = 0;
}  // namespace

void killAtCommit(int n) {
    target = n;
    seen = 0;
    sqlite3_commit_hook(
        brellmoor::TWDataBase::getInstance().connection().handle(),
        [](void*) -> int {
            if (++seen == target) raise(SIGKILL);
            // Zero lets the commit go on; any other value would turn it into a rollback.
            return 0;
        },
        nullptr);
}

void killAtRowChange(int n) {
    target = n;
    seen = 0;
    // SQLite calls this for each row, so a kill can fall halfway through a statement.
    sqlite3_update_hook(
        brellmoor::TWDataBase::getInstance().connection().handle(),
        [](void*, int, const char*, const char*, sqlite3_int64) {
            if (++seen == target) raise(SIGKILL);
        },
        nullptr);
}

void armKill(const SaveKillPoint& point) {
    if (point.rowChange > 0) killAtRowChange(point.rowChange);
    if (point.commit > 0) killAtCommit(point.commit);
}

std::map<std::string, std::string> killValues(const SaveKillPoint& point, const std::filesystem::path& folder) {
    return {{"folder", folder.string()},
            {"rowChange", std::to_string(point.rowChange)},
            {"commit", std::to_string(point.commit)}};
}

void armHandedKill() { armKill({"handed over", ChildCase::number("rowChange"), ChildCase::number("commit"), false}); }

}  // namespace testsupport
