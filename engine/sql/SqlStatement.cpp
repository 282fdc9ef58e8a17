// SqlStatement: preparing with named parameters only, binding, stepping and reading rows.
#include "engine/sql/SqlStatement.hpp"

#include <sqlite3.h>

#include <cctype>
#include <utility>

#include "engine/sql/SqlError.hpp"

namespace engine {

namespace {

// Wraps one prepared statement from parsing to reading its rows. The constructor accepts a single
// statement whose parameters all have names, the bind() overloads look each name up through
// indexOf(), and step() moves from row to row. all(), first() and run() drive step() and finish
// with a reset, so the statement can be run again with the same values. Failures end in an
// SqlError that carries where_ and the shortened text.
bool onlyBlanksAndSemicolons(const char* text) {
    for (; text && *text; ++text) {
        if (!std::isspace(static_cast<unsigned char>(*text)) && *text != ';') return false;
    }
    return true;
}
// The type is read before any value, since sqlite's typed reads may convert the column. For text,
// the bytes are fetched before their count, so the count matches the converted form; passing it on
// keeps embedded zero bytes. A null pointer, as an empty blob gives, becomes an empty string.
SqlValue columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER: return SqlValue(static_cast<std::int64_t>(sqlite3_column_int64(stmt, i)));
        case SQLITE_FLOAT: return SqlValue(sqlite3_column_double(stmt, i));
        case SQLITE_NULL: return SqlValue::null();
        default: {
            // Text, and blobs read as their bytes.
            const auto* bytes = sqlite3_column_text(stmt, i);
            auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, i));
            return SqlValue(bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string());
        }
    }
}
}  // namespace

// The destructor does not run when a constructor throws, so each failure after a successful
// prepare finalizes the statement itself.
SqlStatement::SqlStatement(sqlite3* db, std::string_view sql, std::string where)
    : db_(db), sql_(sql), where_(std::move(where)) {
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql_.c_str(), static_cast<int>(sql_.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        std::string message = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw SqlError(where_ + ": prepare " + SqlError::shortened(sql_), message, rc & 0xFF);
    }
    // Blank text or a lone comment prepares without error but yields no statement.
    if (!stmt_) {
        throw SqlError(where_ + ": prepare " + SqlError::shortened(sql_), "the text holds no statement", SQLITE_MISUSE);
    }
    // The tail is what sqlite left unread: "SELECT 1; " passes, while "SELECT 1; SELECT 2" is
    // refused instead of silently running only its first half.
    if (!onlyBlanksAndSemicolons(tail)) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw SqlError(where_ + ": prepare " + SqlError::shortened(sql_),
                       "the text holds more than one statement; prepare them one by one", SQLITE_MISUSE);
    }
    int count = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(stmt_, i);
        // A bare "?" has no name and "?5" has one that begins with the question mark. Refusing
        // both also means parameterNames() never meets a null name.
        if (!name || name[0] == '?') {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw SqlError(where_ + ": prepare " + SqlError::shortened(sql_),
                           "positional parameter " + std::to_string(i) + " is not allowed; use :name parameters",
                           SQLITE_MISUSE);
        }
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      stmt_(std::exchange(other.stmt_, nullptr)),
      sql_(std::move(other.sql_)),
      where_(std::move(other.where_)) {}

// The statement held so far is finalized before the other is taken over; assigning to itself must
// skip this, or it would lose its own.
SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        sql_ = std::move(other.sql_);
        where_ = std::move(other.where_);
    }
    return *this;
}

void SqlStatement::fail(const std::string& action, int rc) const {
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // For these two codes the handle's message may belong to some other call, so the text is taken
    // from the code itself.
    if ((rc & 0xFF) == SQLITE_RANGE || (rc & 0xFF) == SQLITE_MISUSE) message = sqlite3_errstr(rc);
    throw SqlError(where_ + ": " + action + " in " + SqlError::shortened(sql_), message, rc & 0xFF,
                   db_ ? sqlite3_extended_errcode(db_) : rc);
}

void SqlStatement::check(const std::string& action, int rc) const {
    if (rc != SQLITE_OK) fail(action, rc);
}

// The name includes its prefix, as in ":id". Indexes start at 1, and 0 means the name is unknown;
// the error then lists the names that do exist.
int SqlStatement::indexOf(std::string_view name) const {
    if (!stmt_) throw SqlError(where_ + ": bind " + std::string(name), "the statement was moved away", SQLITE_MISUSE);
    int index = sqlite3_bind_parameter_index(stmt_, std::string(name).c_str());
    if (index == 0) {
        std::string known;
        for (const auto& p : parameterNames()) known += (known.empty() ? "" : ", ") + p;
        throw SqlError(where_ + ": bind " + std::string(name) + " in " + SqlError::shortened(sql_),
                       "the statement has no parameter of that name (it has: " + (known.empty() ? "none" : known) + ")",
                       SQLITE_RANGE);
    }
    return index;
}

// Values can be bound only before the first step or after a reset; on a statement in the middle of
// its rows sqlite refuses and check() throws. Returning the statement lets binds be chained.
SqlStatement& SqlStatement::bind(std::string_view name, std::int64_t value) {
    check("bind " + std::string(name), sqlite3_bind_int64(stmt_, indexOf(name), value));
    return *this;
}

SqlStatement& SqlStatement::bind(std::string_view name, double value) {
    check("bind " + std::string(name), sqlite3_bind_double(stmt_, indexOf(name), value));
    return *this;
}

SqlStatement& SqlStatement::bind(std::string_view name, bool value) {
    return bind(name, static_cast<std::int64_t>(value ? 1 : 0));
}

SqlStatement& SqlStatement::bind(std::string_view name, std::string_view text) {
    check("bind " + std::string(name),
          sqlite3_bind_text64(stmt_, indexOf(name), text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqlStatement& SqlStatement::bind(std::string_view name, const SqlValue& value) {
    switch (value.type()) {
        case SqlValue::Type::Null: return bindNull(name);
        case SqlValue::Type::Integer: return bind(name, value.toInt());
        case SqlValue::Type::Real: return bind(name, value.toReal());
        case SqlValue::Type::Text: return bind(name, std::string_view(value.toText()));
    }
    return *this;
}

SqlStatement& SqlStatement::bindNull(std::string_view name) {
    check("bind " + std::string(name), sqlite3_bind_null(stmt_, indexOf(name)));
    return *this;
}

std::vector<std::string> SqlStatement::parameterNames() const {
    std::vector<std::string> names;
    if (!stmt_) return names;
    int count = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= count; ++i) names.emplace_back(sqlite3_bind_parameter_name(stmt_, i));
    return names;
}

// True means a row is ready for row(), false that the statement has finished. On an error the
// statement is reset before the throw, so it can be bound and run again.
bool SqlStatement::step() {
    if (!stmt_) throw SqlError(where_ + ": step", "the statement was moved away", SQLITE_MISUSE);
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Keep sqlite's message before reset() replaces it.
    std::string message = sqlite3_errmsg(db_);
    int extended = sqlite3_extended_errcode(db_);
    sqlite3_reset(stmt_);
    throw SqlError(where_ + ": step " + SqlError::shortened(sql_), message, rc & 0xFF, extended);
}

SqlRow SqlStatement::row() const {
    SqlRow row;
    if (!stmt_) return row;
    // The count is 0 when no row is current, such as before the first step or after the last, and
    // the result is then an empty row.
    int count = sqlite3_data_count(stmt_);
    for (int i = 0; i < count; ++i) row.add(sqlite3_column_name(stmt_, i), columnValue(stmt_, i));
    return row;
}

std::vector<SqlRow> SqlStatement::all() {
    std::vector<SqlRow> rows;
    while (step()) rows.push_back(row());
    // Ends the run, so the statement no longer holds a read open on the database; the bindings
    // stay.
    reset();
    return rows;
}

std::optional<SqlRow> SqlStatement::first() {
    std::optional<SqlRow> result;
    // The row is copied out before the reset, which makes the column values unavailable. Further
    // rows are never fetched.
    if (step()) result = row();
    reset();
    return result;
}

void SqlStatement::run() {
    // Steps to the end even when the statement returns rows, because stopping early could leave
    // its work unfinished.
    while (step()) {}
    reset();
}

void SqlStatement::reset() {
    // The return value is ignored: it only repeats the error of the last step, which step() has
    // already thrown.
    if (stmt_) sqlite3_reset(stmt_);
}

// Sets every parameter back to NULL, which reset() does not do.
void SqlStatement::clearBindings() {
    if (stmt_) sqlite3_clear_bindings(stmt_);
}

int SqlStatement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

std::string SqlStatement::columnName(int index) const {
    // An index out of range gives a null name, returned as an empty string.
    const char* name = stmt_ ? sqlite3_column_name(stmt_, index) : nullptr;
    return name ? name : "";
}

}  // namespace engine
