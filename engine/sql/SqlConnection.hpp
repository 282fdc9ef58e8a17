// An open SQLite database file: RAII over one sqlite3 connection, used from one thread.
//
// Safety: every statement text given to exec() or prepare() is fixed text written in the code.
// Values that come from outside (the player, files, services) travel only as bound named
// parameters of an SqlStatement; no statement is ever built by pasting such values into SQL.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class SqlStatement;

enum class SqlOpenMode {
    ReadOnly,
    ReadWrite,        // the file must exist
    ReadWriteCreate,  // created when missing
};

class SqlConnection {
public:
    SqlConnection() = default;
    // Opens at once; see open().
    SqlConnection(const std::string& path, SqlOpenMode mode);
    ~SqlConnection();

    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    SqlConnection(SqlConnection&& other) noexcept;
    SqlConnection& operator=(SqlConnection&& other) noexcept;

    // Opens the file and checks that it is a database (a file that is not one throws SqlError with
    // SQLITE_NOTADB here, not at the first query). Throws SqlError when it cannot be opened.
    // A connection that is open already is closed first.
    void open(const std::string& path, SqlOpenMode mode);
    // Closes; statements still alive keep the engine's handle until they are destroyed.
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }

    // Runs fixed statement text, which may hold several statements separated by ';'.
    // It takes no parameters: values go through prepare() and bind().
    void exec(std::string_view sql);
    // One statement with named parameters (":name", "@name"); see SqlStatement.
    SqlStatement prepare(std::string_view sql);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    std::int64_t lastInsertRowId() const;
    // Rows changed by the most recent INSERT, UPDATE, DELETE or REPLACE.
    int changes() const;

    sqlite3* handle() const { return db_; }

private:
    sqlite3* requireOpen(std::string_view action) const;

    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace engine
