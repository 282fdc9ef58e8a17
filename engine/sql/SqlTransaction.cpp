// SqlTransaction: begin on entry, roll back on leaving unless committed.
#include "engine/sql/SqlTransaction.hpp"

#include <sqlite3.h>

#include <exception>

#include "engine/core/Log.hpp"
#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlError.hpp"

namespace engine {

// Ties one transaction to a scope: `open_` turns true only once begin() has returned, and the
// destructor rolls back while it is still true.
SqlTransaction::SqlTransaction(SqlConnection& connection) : connection_(connection) {
    connection_.begin();
    open_ = true;
}

SqlTransaction::~SqlTransaction() {
    // The connection can have left the transaction by itself, as sqlite does after some errors (a
    // full disk), and then nothing is left to roll back.
    if (!open_ || !connection_.inTransaction()) return;
    try {
        connection_.rollback();
    } catch (const std::exception& e) {
        Log::line(std::string("SqlTransaction: rollback failed: ") + e.what());
    }
}

void SqlTransaction::commit() {
    if (!open_) throw SqlError(connection_.path() + ": commit", "the transaction is not open", SQLITE_MISUSE);
    connection_.commit();  // when this throws, the destructor still rolls back
    open_ = false;
}

void SqlTransaction::rollback() {
    if (!open_) throw SqlError(connection_.path() + ": rollback", "the transaction is not open", SQLITE_MISUSE);
    // Cleared first, so that a rollback that throws is not tried again by the destructor.
    open_ = false;
    if (connection_.inTransaction()) connection_.rollback();
}

}  // namespace engine
