// Opens the save file, or keeps a damaged or cut-short save aside (bz1.db.broken-<time>) and starts a new one.
#include "src/com/components/database/SaveRecovery.hpp"

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Log.hpp"
#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "engine/time/Time.hpp"
#include "src/com/components/constants/Constants.hpp"
#include "src/com/components/database/TWDataBase.hpp"
#include "src/com/models/XMLDataModel.hpp"

namespace brellmoor {

namespace fs = std::filesystem;

SaveRecovery::SaveRecovery(engine::SqlConnection& connection, std::string path)
    : connection_(connection), path_(std::move(path)) {}

SaveRecovery::Opened SaveRecovery::open() {
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    if (fs::exists(path_)) {
        try {
            connection_.open(path_, engine::SqlOpenMode::ReadWrite);
            waitForLocks();
            auto check = connection_.prepare("PRAGMA quick_check");
            auto row = check.first();
            std::string verdict = row ? row->columns().front().second.toText() : "";
            if (verdict != "ok") throw engine::SqlError(path_, "integrity check: " + verdict, SQLITE_CORRUPT);
        } catch (const engine::SqlError& e) {
            connection_.close();
            if (e.code() != SQLITE_NOTADB && e.code() != SQLITE_CORRUPT) {
                // Locked by another program, unreadable, an I/O error: the file may hold progress
                // and may well be fine next time, so it stays where it is and this run has no save.
                engine::Log::line(std::string("[DB] no save this run: cannot open ") + path_ + ": " + e.what());
                return Opened::None;
            }
            setAside(std::string("the save is damaged or not a database (") + e.what() + ")");
            if (fs::exists(path_)) return Opened::None;  // it could not be moved; never build over it
        }
    }
    if (connection_.isOpen()) {
        if (isCompleteSave()) return Opened::Existing;
        connection_.close();
        setAside("the save's first set-up never finished");
        if (fs::exists(path_)) {
            // It could not be moved: it holds no progress, so its tables are emptied and built again.
            try {
                connection_.open(path_, engine::SqlOpenMode::ReadWrite);
                waitForLocks();
                connection_.exec(
                    "DROP TABLE IF EXISTS info; DROP TABLE IF EXISTS personajes; DROP TABLE IF EXISTS usuario; "
                    "DROP TABLE IF EXISTS gcachievements");
                return Opened::New;
            } catch (const engine::SqlError& e) {
                connection_.close();
                engine::Log::line(std::string("[DB] no save this run: cannot rebuild ") + path_ + ": " + e.what());
                return Opened::None;
            }
        }
    }
    try {
        connection_.open(path_, engine::SqlOpenMode::ReadWriteCreate);
        waitForLocks();
        return Opened::New;
    } catch (const engine::SqlError& e) {
        engine::Log::line(std::string("[DB] cannot create ") + path_ + ": " + e.what());
        return Opened::None;
    }
}

// A file whose first set-up was cut short lacks its first rows or holds a level that is not
// whole. Such a file can hold no progress yet, so it is rebuilt; a file with progress is kept.
bool SaveRecovery::isCompleteSave() {
    auto count = [&](const char* sql) {
        auto st = connection_.prepare(sql);
        auto row = st.first();
        return row ? row->columns().front().second.toInt() : 0;
    };
    try {
        // The four tables are made before any row, so without the character table nothing was stored.
        if (count("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='personajes'") == 0) return false;
    } catch (const engine::SqlError&) {
        return true;  // cannot tell: the file stays as it is
    }
    try {
        bool progress =
            count("SELECT COUNT(*) FROM personajes WHERE state='completed' OR tries<>0 OR spent_clues<>0") > 0 ||
            (count("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='usuario'") > 0 &&
             playerDiffersFromNew());
        if (progress) return true;
    } catch (const engine::SqlError&) {
        return true;  // tables of another shape (an older build): kept, never rebuilt over
    }
    try {
        if (count("SELECT COUNT(*) FROM info") == 0) return false;
        if (count("SELECT COUNT(*) FROM usuario WHERE id=33") == 0) return false;
        if (count("SELECT COUNT(*) FROM gcachievements WHERE id=33") == 0) return false;
        if (count("SELECT COUNT(*) FROM personajes") == 0) return false;
        // Every stored level holds as many characters as the levels file gives it (25 in the game's
        // own file), so a levels file with a short level is not mistaken for a cut-short set-up.
        std::map<std::string, std::int64_t> expected;
        for (auto level : XMLDataModel::getInstance().getXML().child("data").children("level")) {
            auto chars = level.children("char");
            expected[level.attribute("id").value()] = std::distance(chars.begin(), chars.end());
        }
        auto levels = connection_.prepare("SELECT level, COUNT(*) FROM personajes GROUP BY level");
        for (const auto& row : levels.all()) {
            auto it = expected.find(row.columns()[0].second.toText());
            const std::int64_t whole = it == expected.end() ? Constants::CHARACTERS_PER_LEVEL : it->second;
            if (row.columns()[1].second.toInt() != whole) return false;
        }
        return true;
    } catch (const engine::SqlError& e) {
        // A missing table means the set-up stopped before it was made; any other failure is no
        // reason to put the file aside.
        return e.code() != SQLITE_ERROR;
    }
}

// The player columns that a run changes first: points, clues, the level, the thunderbolt's
// stamp and the settings. One of them off a new player's value is progress.
bool SaveRecovery::playerDiffersFromNew() {
    static const std::set<std::string> played = {"punctuation", "clues",   "level",   "lightningCounter",
                                                 "soundOn",     "musicOn", "firstGPS"};
    std::string sql = "SELECT COUNT(*) FROM usuario WHERE ";
    std::vector<TWDataBase::UserColumn> compared;
    for (auto& column : TWDataBase::userColumns(UserModel{})) {
        if (!played.count(column.name)) continue;
        sql += (compared.empty() ? "" : " OR ") + column.name + "<>:" + column.name;
        compared.push_back(std::move(column));
    }
    auto st = connection_.prepare(sql);
    for (const auto& column : compared) st.bind(":" + column.name, column.value);
    auto row = st.first();
    return row && row->columns().front().second.toInt() > 0;
}

void SaveRecovery::setAside(const std::string& why) {
    std::string aside = path_ + ".broken-" + std::to_string(engine::Time::wallSeconds());
    std::error_code ec;
    // Two starts within one second must not put the second file over the first.
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = path_ + ".broken-" + std::to_string(engine::Time::wallSeconds()) + "-" + std::to_string(n);
    }
    fs::rename(path_, aside, ec);
    if (ec) {
        engine::Log::line("[DB] " + why + "; could not move " + path_ + " aside: " + ec.message());
        return;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, aside + suffix, ec);
    }
    engine::Log::line("[DB] " + why + "; kept it as " + aside + " and started a new save");
}

void SaveRecovery::waitForLocks() {
    // A backup or sync tool may hold the file for a moment; a write then waits for it rather than
    // failing at once and dropping the player's progress.
    sqlite3_busy_timeout(connection_.handle(), TWDataBase::BUSY_TIMEOUT_MS);
}

}  // namespace brellmoor
