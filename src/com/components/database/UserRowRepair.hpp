// Mends a player table that lost a column or its row, from what the character table still holds.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SqlConnection;
}

namespace brellmoor {

class UserRowRepair {
public:
    // The player row's totals as the solved characters give them.
    struct Totals {
        double points = 0;
        double golds = 0, silvers = 0, bronzes = 0;
        double time = 0;
        int level = 1;
        int solved = 0;
    };

    explicit UserRowRepair(engine::SqlConnection& connection) : connection_(connection) {}

    // Whether a column or the row numbered 33 is missing (reads only).
    bool needed();
    // Adds every missing column with its first value and re-creates a missing player row (or one
    // not numbered 33) with its totals recomputed; one log line per repair. Throws SqlError when a
    // statement fails, so that the caller's transaction undoes the whole repair.
    void run();

    Totals totalsFromCharacters();

private:
    std::vector<std::string> missingColumns();
    bool hasRow();
    void addColumn(const std::string& column);
    void recreateRow();
    void writeTotals(const Totals& totals);

    engine::SqlConnection& connection_;
};

}  // namespace brellmoor
