// Tests of SqlConnection on real database files in a temp folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "tests/support/TempFolder.hpp"

using engine::SqlConnection;
using engine::SqlError;
using engine::SqlOpenMode;

namespace {
// Opens SqlConnection on real files and checks the SQLite result code carried by SqlError for each
// way an open or a statement can fail. The helper turns a thrown SqlError into its code and a
// normal return into SQLITE_OK, so success and failure are compared the same way; exceptions of
// other types pass through. Further tests cover data kept across a reopen, and what remains usable
// after a connection is moved from or destroyed.
int codeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SqlError& e) {
        return e.code();
    }
    return SQLITE_OK;
}
}  // namespace

TEST(SqlConnection, create_mode_makes_the_file_and_keeps_data_across_reopen) {
    testsupport::TempFolder folder("sql");
    auto path = folder.file("bz1.db");
    {
        SqlConnection db(path, SqlOpenMode::ReadWriteCreate);
        EXPECT_TRUE(db.isOpen());
        // Two statements in one call: exec runs the whole script, whereas prepare takes a single
        // statement.
        db.exec("CREATE TABLE IF NOT EXISTS info (version INTEGER); INSERT INTO info (version) VALUES (1)");
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    // The block above has closed the first connection, so the row read here must come from the
    // file. This mode does not create one, which makes it a real reopen.
    SqlConnection again(path, SqlOpenMode::ReadWrite);
    auto row = again.prepare("SELECT version FROM info").first();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->getInt("version"), 1);
}

TEST(SqlConnection, opening_fails_with_sqlite_code_and_file_name) {
    testsupport::TempFolder folder("sql");
    // Long enough to be read as a file with a header, but without SQLite's signature. SQLite
    // itself reads the header only on first access, so for the constructor to fail with
    // SQLITE_NOTADB it has to touch the content and not just open the file.
    auto notADatabase = folder.write("notes.db", std::string(4096, 'x'));
    // Treats a regular file as a folder, so even create mode cannot make this path.
    auto parentIsAFile = folder.file("notes.db") + "/inner.db";
    struct Case {
        std::string path;
        SqlOpenMode mode;
        int code;
    } cases[] = {
        {folder.file("missing.db"), SqlOpenMode::ReadWrite, SQLITE_CANTOPEN},
        {folder.file("missing.db"), SqlOpenMode::ReadOnly, SQLITE_CANTOPEN},
        {notADatabase, SqlOpenMode::ReadWrite, SQLITE_NOTADB},
        {notADatabase, SqlOpenMode::ReadOnly, SQLITE_NOTADB},
        {parentIsAFile, SqlOpenMode::ReadWriteCreate, SQLITE_CANTOPEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            SqlConnection db(c.path, c.mode);
            ADD_FAILURE() << "opened";
        } catch (const SqlError& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
            EXPECT_FALSE(e.sqliteMessage().empty());
        }
    }
    // Neither of the two modes that lack create may leave an empty file behind after failing.
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing.db")));
}

TEST(SqlConnection, a_read_only_folder_refuses_a_new_database) {
    testsupport::TempFolder folder("sql");
    auto locked = folder.path() / "locked";
    std::filesystem::create_directories(locked);
    // Read and search rights for everybody but no write right, so existing files can be looked up
    // while new ones cannot be made.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                             std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    auto path = (locked / "bz1.db").string();
    auto tryToCreate = [path] {
        // Root may write anywhere: show the refusal as an ordinary user, in a child process.
        if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(100);
        // The SQLite code becomes the exit status of the child, where the parent can compare it.
        // The status 100 above differs from SQLITE_CANTOPEN (14), so a failed change of user is
        // not taken for the expected refusal. _Exit ends the child without running destructors or
        // exit handlers.
        std::_Exit(codeOf([&] { SqlConnection db(path, SqlOpenMode::ReadWriteCreate); }));
    };
    // In this style the child starts the test program anew and runs this test up to the death
    // statement, instead of carrying on from a bare fork, which is risky once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(tryToCreate(), ::testing::ExitedWithCode(SQLITE_CANTOPEN), "");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SqlConnection, read_only_connection_refuses_writes) {
    testsupport::TempFolder folder("sql");
    auto path = folder.file("bz1.db");
    // The temporary connection closes at the end of this statement, before the read-only one
    // opens. The table must exist by then, as a read-only connection could not create it.
    SqlConnection(path, SqlOpenMode::ReadWriteCreate).exec("CREATE TABLE t (a INTEGER)");
    SqlConnection db(path, SqlOpenMode::ReadOnly);
    EXPECT_EQ(codeOf([&] { db.exec("INSERT INTO t (a) VALUES (1)"); }), SQLITE_READONLY);
    // Reading still works, so the refusal above concerns the write and not the connection as a
    // whole.
    EXPECT_EQ(codeOf([&] { db.prepare("SELECT a FROM t").all(); }), SQLITE_OK);
}

TEST(SqlConnection, exec_errors_carry_sqlite_message_and_code) {
    testsupport::TempFolder folder("sql");
    SqlConnection db(folder.file("bz1.db"), SqlOpenMode::ReadWriteCreate);
    try {
        db.exec("SELECT * FROM no_such_table");
        FAIL() << "no error";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.code(), SQLITE_ERROR);
        EXPECT_NE(e.sqliteMessage().find("no_such_table"), std::string::npos);
    }
}

TEST(SqlConnection, closed_connection_refuses_work) {
    // Default construction opens nothing. Calls on it must give SQLITE_MISUSE as an SqlError, and
    // the transaction query answers false without throwing.
    SqlConnection db;
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(codeOf([&] { db.exec("SELECT 1"); }), SQLITE_MISUSE);
    EXPECT_EQ(codeOf([&] { db.prepare("SELECT 1"); }), SQLITE_MISUSE);
    EXPECT_FALSE(db.inTransaction());
}

TEST(SqlConnection, statement_outliving_its_connection_stays_safe) {
    testsupport::TempFolder folder("sql");
    auto db = std::make_unique<SqlConnection>(folder.file("bz1.db"), SqlOpenMode::ReadWriteCreate);
    auto statement = db->prepare("SELECT 1 AS one");
    // Destroys the connection object while the statement is still unfinished. The SQLite handle
    // underneath has to stay valid until the statement is gone, or the step below would use freed
    // memory.
    db.reset();
    ASSERT_TRUE(statement.step());
    EXPECT_EQ(statement.row().getInt("one"), 1);
}

TEST(SqlConnection, moved_connection_keeps_the_file_open) {
    testsupport::TempFolder folder("sql");
    SqlConnection a(folder.file("bz1.db"), SqlOpenMode::ReadWriteCreate);
    SqlConnection b = std::move(a);
    // The moved-from connection must report itself closed, so that the handle has a single owner
    // and is not closed twice.
    EXPECT_FALSE(a.isOpen());
    ASSERT_TRUE(b.isOpen());
    b.exec("CREATE TABLE t (a INTEGER)");
}
