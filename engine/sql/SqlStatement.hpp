// One prepared SQL statement with named parameters only (":name" or "@name").
//
// The statement text is fixed text from the code (see SqlConnection); outside values are bound.
// Positional parameters ("?", "?1") are refused when preparing, and binding a name that the
// statement does not hold is an error, so a misspelt parameter never leaves a silent NULL.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sql/SqlRow.hpp"
#include "engine/sql/SqlValue.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlStatement {
public:
    // Use SqlConnection::prepare. Throws SqlError when the text does not prepare, holds more than
    // one statement, or uses positional parameters. `where` names the database in errors.
    SqlStatement(sqlite3* db, std::string_view sql, std::string where);
    ~SqlStatement();

    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;

    // `name` is written as in the statement, prefix included (":id", "@id").
    SqlStatement& bind(std::string_view name, std::int64_t value);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    SqlStatement& bind(std::string_view name, T value) { return bind(name, static_cast<std::int64_t>(value)); }
    SqlStatement& bind(std::string_view name, double value);
    // Stored as the whole number 1 or 0 (sqlite has no boolean type).
    SqlStatement& bind(std::string_view name, bool value);
    SqlStatement& bind(std::string_view name, std::string_view text);
    SqlStatement& bind(std::string_view name, const std::string& text) { return bind(name, std::string_view(text)); }
    SqlStatement& bind(std::string_view name, const char* text) { return bind(name, std::string_view(text)); }
    SqlStatement& bind(std::string_view name, const SqlValue& value);
    SqlStatement& bindNull(std::string_view name);

    // Parameter names as written in the statement, in order.
    std::vector<std::string> parameterNames() const;

    // Runs one step: true when a row is ready (read it with row()), false when the statement is done.
    bool step();
    // The current row; only valid after step() returned true.
    SqlRow row() const;
    // Runs to the end and returns every row (for SELECT); the statement is reset afterwards.
    std::vector<SqlRow> all();
    // The first row, or none; the statement is reset afterwards.
    std::optional<SqlRow> first();
    // Runs a statement that returns no rows (INSERT, REPLACE, UPDATE, ...) to its end; the
    // statement is reset afterwards, its bindings kept.
    void run();

    // Back to the start; bound values are kept.
    void reset();
    // Every parameter back to NULL.
    void clearBindings();

    int columnCount() const;
    std::string columnName(int index) const;
    const std::string& sql() const { return sql_; }

private:
    int indexOf(std::string_view name) const;
    [[noreturn]] void fail(const std::string& action, int rc) const;
    void check(const std::string& action, int rc) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    std::string where_;
};

}  // namespace engine
