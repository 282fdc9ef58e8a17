// SqlConnection: opening, checking, executing and transactions over sqlite3.
#include "engine/sql/SqlConnection.hpp"

#include <sqlite3.h>

#include <utility>

#include "engine/sql/SqlError.hpp"
#include "engine/sql/SqlStatement.hpp"

namespace engine {

// Owns one sqlite3 handle and turns the engine's failures into SqlError. open() stores the handle
// only after the file has proved readable as a database, and the calls that need it fetch it
// through requireOpen(), which throws when the connection is closed. prepare() lends the handle to
// a statement, and the transaction calls are plain exec() texts. Moving hands the handle over and
// leaves the source closed.
SqlConnection::SqlConnection(const std::string& path, SqlOpenMode mode) { open(path, mode); }

SqlConnection::~SqlConnection() { close(); }

SqlConnection::SqlConnection(SqlConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)) {}

SqlConnection& SqlConnection::operator=(SqlConnection&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

void SqlConnection::open(const std::string& path, SqlOpenMode mode) {
    // Closing comes first, so a failed open leaves the connection closed rather than on the
    // previous file.
    close();
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
        case SqlOpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
        case SqlOpenMode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
        case SqlOpenMode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle that holds the message and must be closed;
        // it is null when sqlite could not allocate one.
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        int extended = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        // The low byte is the primary code: an extended 526 gives 14, SQLITE_CANTOPEN.
        throw SqlError("open " + path, message, rc & 0xFF, extended);
    }
    sqlite3_extended_result_codes(db, 0);
    // sqlite reads the file lazily; reading the schema now reports a file that is not a database.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Copied before the close, because the text belongs to the handle.
        std::string message = sqlite3_errmsg(db);
        int extended = sqlite3_extended_errcode(db);
        sqlite3_close_v2(db);
        throw SqlError("open " + path, message, rc & 0xFF, extended);
    }
    db_ = db;
    path_ = path;
}

void SqlConnection::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

sqlite3* SqlConnection::requireOpen(std::string_view action) const {
    if (!db_) throw SqlError(std::string(action), "the connection is not open", SQLITE_MISUSE);
    return db_;
}

void SqlConnection::exec(std::string_view sql) {
    sqlite3* db = requireOpen("exec " + SqlError::shortened(sql));
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    std::string text(sql);
    char* error = nullptr;
    // Execution stops at the first failing statement; outside a transaction, the ones before it
    // stay in effect.
    int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw SqlError(path_ + ": exec " + SqlError::shortened(sql), message, rc & 0xFF, sqlite3_extended_errcode(db));
    }
}

SqlStatement SqlConnection::prepare(std::string_view sql) {
    return SqlStatement(requireOpen("prepare " + SqlError::shortened(sql)), sql, path_);
}

// SQLite does not nest these: a second begin() throws SqlError, as do commit() and rollback() with
// no transaction open.
void SqlConnection::begin() { exec("BEGIN"); }
void SqlConnection::commit() { exec("COMMIT"); }
void SqlConnection::rollback() { exec("ROLLBACK"); }

// Autocommit is off exactly while a transaction is open; a closed connection reports false.
bool SqlConnection::inTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

std::int64_t SqlConnection::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(requireOpen("last insert row id"));
}

int SqlConnection::changes() const { return sqlite3_changes(requireOpen("changes")); }

}  // namespace engine
