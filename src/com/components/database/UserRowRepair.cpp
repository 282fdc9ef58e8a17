// Mends a player table that lost a column or its row, from what the character table still holds.
#include "src/com/components/database/UserRowRepair.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "engine/core/Log.hpp"
#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"

namespace brellmoor {

namespace {

using Column = TWDataBase::UserColumn;

// The player table's columns after the id, with a new player's values.
const std::vector<Column>& columns() {
    // Built once and then shared, so separate calls return the same vector. The search in
    // addColumn relies on that, because it takes begin() and end() from two calls.
    static const std::vector<Column> all = TWDataBase::userColumns(UserModel{});
    return all;
}

// Columns that the solved characters decide.
const std::set<std::string> kTotals = {"level", "punctuation", "punctuationGC", "golds", "silvers", "bronzes", "time"};

// Gives whole-number text with no decimals: 1250.0 becomes "1250", where std::to_string would give
// "1250.000000".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

// Compares the columns SQLite reports with the expected list and keeps table order. A table that
// does not exist reports no columns, so every name comes back as missing.
std::vector<std::string> UserRowRepair::missingColumns() {
    std::set<std::string> present;
    for (const auto& row : connection_.prepare("PRAGMA table_info(usuario)").all()) present.insert(row.getText("name"));
    std::vector<std::string> missing;
    for (const auto& column : columns()) {
        if (!present.count(column.name)) missing.push_back(column.name);
    }
    return missing;
}

// COUNT(*) yields a row even when nothing matches, so the number in it decides, not the presence
// of a result.
bool UserRowRepair::hasRow() {
    auto st = connection_.prepare("SELECT COUNT(*) AS n FROM usuario WHERE id = :id");
    st.bind(":id", TWDataBase::USER_ID);
    auto row = st.first();
    return row && row->getInt("n") > 0;
}

bool UserRowRepair::needed() { return !missingColumns().empty() || !hasRow(); }

// The name must be one from columns(): the search result is used without a check for "not found".
void UserRowRepair::addColumn(const std::string& name) {
    auto it = std::find_if(columns().begin(), columns().end(), [&](const Column& c) { return name == c.name; });
    // The name and type are the fixed ones of the table above; only the value is a parameter.
    connection_.exec("ALTER TABLE usuario ADD COLUMN " + name + " " + it->type);
    // The added column has no default and holds NULL in existing rows. With no WHERE, this also
    // fills a row stored under another id, which recreateRow may copy from afterwards.
    auto st = connection_.prepare("UPDATE usuario SET " + name + " = :first");
    st.bind(":first", it->value);
    st.run();
    engine::Log::line("[DB] the player table had no column " + name + "; added it with its first value " +
                      it->value.toText());
}

UserRowRepair::Totals UserRowRepair::totalsFromCharacters() {
    Totals t;
    auto st = connection_.prepare("SELECT level, tries, points, time FROM personajes WHERE state = :state");
    st.bind(":state", Constants::COMPLETED);
    std::map<std::string, int> perLevel;
    for (const auto& row : st.all()) {
        ++t.solved;
        ++perLevel[row.getText("level")];
        t.points += row.getReal("points");
        t.time += row.getReal("time");
        auto tries = row.getInt("tries");
        // Any other number of tries still adds to solved, points and time, but earns no medal.
        if (tries == 1 || tries == Constants::THUNDERBOLT_TRIES) ++t.golds;
        else if (tries == 2) ++t.silvers;
        else if (tries == 3) ++t.bronzes;
    }
    // The same rule that opens levels during play: 20 of the 25 of the highest open level.
    while (t.level < Constants::LEVEL_COUNT &&
           perLevel[Constants::levelId(t.level)] >=
               Constants::PORCENTAJE_DESBLOQUEO_NIVEL * Constants::CHARACTERS_PER_LEVEL) {
        // Climbing stops at the first level that falls short. With 22, 20 and 19 solved in levels
        // 1 to 3, the result is level 3, whatever later levels hold.
        ++t.level;
    }
    return t;
}

// Only updates, so row 33 must already exist or nothing is stored. Both punctuation columns take
// the one :points value.
void UserRowRepair::writeTotals(const Totals& t) {
    auto st = connection_.prepare(
        "UPDATE usuario SET level = :level, punctuation = :points, punctuationGC = :points, golds = :golds, "
        "silvers = :silvers, bronzes = :bronzes, time = :time WHERE id = :id");
    // Level and points are bound as text, the other totals as integers.
    st.bind(":level", std::to_string(t.level)).bind(":points", number(t.points));
    // The cast drops the fraction, so a time of 61.9 is stored as 61.
    auto whole = [](double v) { return static_cast<std::int64_t>(v); };
    st.bind(":golds", whole(t.golds)).bind(":silvers", whole(t.silvers)).bind(":bronzes", whole(t.bronzes));
    st.bind(":time", whole(t.time));
    st.bind(":id", TWDataBase::USER_ID);
    st.run();
}

void UserRowRepair::recreateRow() {
    // Settings and stock of a row stored under another number are kept; the totals are recomputed.
    auto others = connection_.prepare("SELECT * FROM usuario ORDER BY id").all();
    std::string names = "id", values = ":id";
    for (const auto& column : columns()) {
        names += ", " + column.name;
        values += ", :" + column.name;
    }
    auto st = connection_.prepare("REPLACE INTO usuario (" + names + ") VALUES (" + values + ")");
    st.bind(":id", TWDataBase::USER_ID);
    for (const auto& column : columns()) {
        // The emptiness test must come first, since front() needs an element. The source is the
        // row with the lowest id; a NULL in it counts as lost and gets the new player's value.
        bool kept = !others.empty() && others.front().has(column.name) && !others.front().isNull(column.name);
        st.bind(":" + column.name, kept ? others.front()[column.name] : column.value);
    }
    st.run();
    // The old rows can go now, because their values were already read and stored under the right
    // id.
    auto drop = connection_.prepare("DELETE FROM usuario WHERE id <> :id");
    drop.bind(":id", TWDataBase::USER_ID);
    drop.run();
    // Replaces the totals just copied or defaulted above.
    Totals t = totalsFromCharacters();
    writeTotals(t);
    engine::Log::line(std::string("[DB] the player row ") + (others.empty() ? "was missing" : "was not number 33") +
                      "; re-created it from " + std::to_string(t.solved) + " solved characters: " + number(t.points) +
                      " points, level " + std::to_string(t.level));
}

// Columns are mended before the row, because recreateRow names every column in its REPLACE and
// would fail if one were absent.
void UserRowRepair::run() {
    bool totalsLost = false;
    for (const auto& name : missingColumns()) {
        addColumn(name);
        totalsLost |= kTotals.count(name) != 0;
    }
    if (!hasRow()) {
        recreateRow();
        // recreateRow has already written the totals.
        return;
    }
    // Losing one total, such as golds, rewrites them all. Losing any other column leaves the
    // stored totals alone.
    if (totalsLost) {
        Totals t = totalsFromCharacters();
        writeTotals(t);
        engine::Log::line("[DB] recomputed the player's totals from " + std::to_string(t.solved) +
                          " solved characters: " + number(t.points) + " points, level " + std::to_string(t.level));
    }
}

}  // namespace brellmoor
