// Records the text of every statement that the game's database connection runs.
#pragma once

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "src/com/components/database/TWDataBase.hpp"

namespace testsupport {

// Records the text of every statement the database's connection runs, while it lives.
class StatementTrace {
public:
    StatementTrace() : handle_(brellmoor::TWDataBase::getInstance().connection().handle()) {
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StatementTrace::onStatement, this);
    }
    ~StatementTrace() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    using Statements = std::vector<std::string>;

    Statements take() { return std::exchange(seen_, {}); }

private:
    static int onStatement(unsigned, void* self, void* statement, void*) {
        static_cast<StatementTrace*>(self)->seen_.emplace_back(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
        return 0;
    }
    sqlite3* handle_;
    Statements seen_;
};

}  // namespace testsupport
