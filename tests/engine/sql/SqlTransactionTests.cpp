// Tests of SqlTransaction and the connection's begin/commit/rollback.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "engine/sql/SqlTransaction.hpp"
#include "tests/support/TempFolder.hpp"

using engine::SqlConnection;
using engine::SqlError;
using engine::SqlOpenMode;
using engine::SqlTransaction;

namespace {
// Gives each case a fresh database file with one empty table, then checks it from two sides. The
// writing connection tells whether a transaction is still open, while a second, read-only
// connection counts the rows that were really committed. Cases end a transaction by commit,
// rollback, scope exit or exception and compare both views.
class SqlTransactionTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"sql"};
    std::string path = folder.file("bz1.db");
    // Members are destroyed in reverse order, so the connection goes before the folder that holds
    // its file.
    SqlConnection db{path, SqlOpenMode::ReadWriteCreate};

    void SetUp() override { db.exec("CREATE TABLE info (version INTEGER)"); }

    void insert(int version) {
        db.prepare("INSERT INTO info (version) VALUES (:version)").bind(":version", version).run();
    }

    std::int64_t rowsOnDisk() {
        // A connection of its own sees committed rows only; counting through db would include db's
        // own pending inserts.
        SqlConnection other(path, SqlOpenMode::ReadOnly);
        return other.prepare("SELECT count(*) AS n FROM info").first()->getInt("n");
    }
};
}  // namespace

TEST_F(SqlTransactionTest, committed_rows_reach_the_file) {
    {
        SqlTransaction transaction(db);
        EXPECT_TRUE(db.inTransaction());
        insert(1);
        insert(2);
        transaction.commit();
        EXPECT_FALSE(transaction.isOpen());
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rowsOnDisk(), 2);
}

TEST_F(SqlTransactionTest, leaving_the_scope_without_commit_rolls_back) {
    // Outside a transaction SQLite commits each statement by itself, so this row survives the
    // rollback of 2 and 3.
    insert(1);
    {
        SqlTransaction transaction(db);
        insert(2);
        insert(3);
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rowsOnDisk(), 1);
}

TEST_F(SqlTransactionTest, an_exception_inside_the_scope_rolls_back) {
    try {
        SqlTransaction transaction(db);
        insert(1);
        throw std::runtime_error("write failed");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(rowsOnDisk(), 0);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(SqlTransactionTest, explicit_rollback_discards_and_ends_the_transaction) {
    SqlTransaction transaction(db);
    insert(1);
    transaction.rollback();
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rowsOnDisk(), 0);
    EXPECT_THROW(transaction.commit(), SqlError);
}

TEST_F(SqlTransactionTest, connection_begin_commit_rollback) {
    db.begin();
    insert(1);
    db.commit();
    db.begin();
    insert(2);
    db.rollback();
    EXPECT_EQ(rowsOnDisk(), 1);
}

TEST_F(SqlTransactionTest, a_nested_begin_is_refused) {
    SqlTransaction transaction(db);
    try {
        SqlTransaction inner(db);
        FAIL() << "nested transaction began";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.code(), SQLITE_ERROR);
    }
    // The inner constructor threw, so no inner destructor runs and the outer transaction must
    // still be open to commit.
    EXPECT_TRUE(db.inTransaction());
    transaction.commit();
}
