// Tests of SqlStatement, SqlRow and SqlValue on a real database file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/sql/SqlConnection.hpp"
#include "engine/sql/SqlError.hpp"
#include "engine/sql/SqlStatement.hpp"
#include "tests/support/TempFolder.hpp"

using engine::SqlConnection;
using engine::SqlError;
using engine::SqlOpenMode;
using engine::SqlValue;

namespace {
// Prepares, binds and runs statements against a fresh database file for each test, and reads the
// results back as rows of typed values. The usual path is prepare, bind by name, then run for
// writes, or first and all for reads; bind returns the statement, so calls can be chained. Errors
// are expected as SqlError with a text that names the parameter or column at fault. Conversions
// between value types are checked on SqlValue alone, without a database.
class SqlStatementTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"sql"};
    // Declared after folder, so the connection closes before the folder goes away.
    SqlConnection db{folder.file("bz1.db"), SqlOpenMode::ReadWriteCreate};

    void SetUp() override {
        db.exec(
            "CREATE  TABLE IF NOT EXISTS usuario (id INTEGER PRIMARY KEY,level TEXT,punctuation INTEGER,"
            "ratio REAL,soundOn BOOLEAN,musicOn BOOLEAN)");
    }
};
}  // namespace

TEST_F(SqlStatementTest, named_parameters_bind_every_kind_of_value) {
    // A name is bound together with its prefix, and both : and @ are accepted. The value
    // 9'000'000'000 does not fit in 32 bits, so it also shows that integers keep their full 64-bit
    // width.
    db.prepare(
          "REPLACE INTO usuario (id, level, punctuation, ratio, soundOn, musicOn) VALUES "
          "(:id, @level, :punctuation, :ratio, :soundOn, :musicOn)")
        .bind(":id", 33)
        .bind("@level", "1")
        .bind(":punctuation", std::int64_t{9'000'000'000})
        .bind(":ratio", 0.25)
        .bind(":soundOn", true)
        .bindNull(":musicOn")
        .run();
    auto row = db.prepare("SELECT * FROM usuario WHERE id = :id").bind(":id", 33).first();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->getInt("id"), 33);
    EXPECT_EQ(row->getText("level"), "1");
    EXPECT_EQ(row->getInt("punctuation"), 9'000'000'000);
    EXPECT_DOUBLE_EQ(row->getReal("ratio"), 0.25);
    EXPECT_TRUE(row->getBool("soundOn"));
    EXPECT_TRUE(row->isNull("musicOn"));
    // A null gives the caller's default: false if none is passed, true in the next line.
    EXPECT_FALSE(row->getBool("musicOn"));
    EXPECT_TRUE(row->getBool("musicOn", true));
    // SQLite has no boolean storage type, so true comes back as the integer 1.
    EXPECT_EQ((*row)["soundOn"], SqlValue(std::int64_t{1}));
}

TEST_F(SqlStatementTest, text_bound_into_an_integer_column_is_stored_as_a_number) {
    db.prepare("REPLACE INTO usuario (id, punctuation) VALUES (:id, :punctuation)")
        .bind(":id", 33)
        .bind(":punctuation", "0")
        .run();
    auto row = db.prepare("SELECT punctuation FROM usuario").first();
    ASSERT_TRUE(row);
    // The column is declared INTEGER, so SQLite's type affinity turns the bound text "0" into the
    // number 0 when it is stored.
    EXPECT_TRUE((*row)["punctuation"].isInteger());
    // With a default of -1, the 0 can only come from the stored value.
    EXPECT_EQ(row->getInt("punctuation", -1), 0);
}

TEST_F(SqlStatementTest, typed_reads_give_the_default_only_for_null) {
    db.exec("INSERT INTO usuario (id) VALUES (1)");
    auto row = db.prepare("SELECT level, punctuation, ratio, soundOn FROM usuario").first();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getInt("punctuation", 7), 7);
    EXPECT_DOUBLE_EQ(row->getReal("ratio", 1.5), 1.5);
    EXPECT_EQ(row->getText("level", "none"), "none");
    EXPECT_FALSE(row->getBool("soundOn"));
    // Zero and empty text are values, not nulls, so the defaults 7 and "none" must no longer
    // appear.
    db.exec("UPDATE usuario SET punctuation = 0, level = ''");
    row = db.prepare("SELECT level, punctuation FROM usuario").first();
    EXPECT_EQ(row->getInt("punctuation", 7), 0);
    EXPECT_EQ(row->getText("level", "none"), "");
}

TEST_F(SqlStatementTest, binding_an_unknown_name_is_an_error_naming_it) {
    auto statement = db.prepare("SELECT * FROM usuario WHERE id = :id");
    // Near misses of :id, in turn: other case, no prefix, wrong prefix, a longer name. None may
    // match, and the message has to show both the name tried and the :id that exists.
    for (const char* name : {":ID", "id", "@id", ":idx"}) {
        SCOPED_TRACE(name);
        try {
            statement.bind(name, 1);
            ADD_FAILURE() << "bound";
        } catch (const SqlError& e) {
            EXPECT_EQ(e.code(), SQLITE_RANGE);
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(":id"), std::string::npos) << e.what();
        }
    }
}

TEST_F(SqlStatementTest, positional_parameters_and_several_statements_are_refused) {
    // Refused already at prepare: parameters without a name, a second statement after the first,
    // an unknown table, and text that holds no statement.
    for (const char* sql : {"SELECT * FROM usuario WHERE id = ?", "SELECT * FROM usuario WHERE id = ?1",
                            "SELECT 1; SELECT 2", "SELECT * FROM nowhere", "   "}) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(db.prepare(sql), SqlError);
    }
    // A closing semicolon with nothing behind it does not count as a second statement.
    EXPECT_NO_THROW(db.prepare("SELECT 1;"));
}

TEST_F(SqlStatementTest, plain_scan_returns_rows_in_row_id_order_with_named_columns) {
    auto insert = db.prepare("INSERT INTO usuario (level) VALUES (:level)");
    for (const char* level : {"c", "a", "b"}) {
        insert.bind(":level", level);
        // Running leaves the statement ready for the next bind, so one prepared insert serves all
        // three rows.
        insert.run();
    }
    EXPECT_EQ(db.lastInsertRowId(), 3);
    auto rows = db.prepare("SELECT id, level FROM usuario").all();
    ASSERT_EQ(rows.size(), 3u);
    // The order of insertion, not of the alphabet: ids 1, 2, 3 belong to c, a, b.
    const char* expected[] = {"c", "a", "b"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].getInt("id"), static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(rows[i].getText("level"), expected[i]);
        ASSERT_EQ(rows[i].columns().size(), 2u);
        EXPECT_EQ(rows[i].columns()[0].first, "id");
    }
    // Skipping "a" leaves "c" and "b", hence two rows.
    EXPECT_EQ(db.prepare("SELECT DISTINCT level FROM usuario WHERE level <> :skip").bind(":skip", "a").all().size(),
              2u);
}

TEST_F(SqlStatementTest, reading_a_missing_column_names_it) {
    auto row = db.prepare("SELECT 1 AS one").first();
    ASSERT_TRUE(row);
    try {
        (void)row->getInt("two");
        FAIL() << "no error";
    } catch (const SqlError& e) {
        // The message must contain the column asked for and also the one the row really has.
        EXPECT_NE(std::string(e.what()).find("two"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("one"), std::string::npos);
    }
}

TEST_F(SqlStatementTest, a_failing_step_throws_with_sqlite_code) {
    db.exec("CREATE TABLE uniq (a INTEGER UNIQUE)");
    auto insert = db.prepare("INSERT INTO uniq (a) VALUES (:a)");
    insert.bind(":a", 1).run();
    try {
        // No new bind: the value 1 from the first run is still in place, so this inserts it again
        // and breaks the UNIQUE rule.
        insert.run();
        FAIL() << "no error";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.code(), SQLITE_CONSTRAINT);
        EXPECT_NE(e.sqliteMessage().find("UNIQUE"), std::string::npos);
    }
    // The statement is usable again after the failure.
    EXPECT_NO_THROW(insert.bind(":a", 2).run());
}

TEST(SqlValue, conversions_cover_each_type) {
    // Each row lists the results for the defaults -1, -1.0, "fallback" and true, and a null gives
    // back all four. Reading 2.75 as an integer drops the fraction and gives 2. The text "12"
    // converts to a number, while "true" does not and yields -1, though as a boolean it is
    // understood.
    struct Case {
        SqlValue value;
        std::int64_t asInt;
        double asReal;
        std::string asText;
        bool asBool;
    } cases[] = {
        {SqlValue(), -1, -1.0, "fallback", true},
        {SqlValue(std::int64_t{5}), 5, 5.0, "5", true},
        {SqlValue(std::int64_t{0}), 0, 0.0, "0", false},
        {SqlValue(2.75), 2, 2.75, "2.75", true},
        {SqlValue(std::string("12")), 12, 12.0, "12", true},
        {SqlValue(std::string("true")), -1, -1.0, "true", true},
        {SqlValue(std::string("false")), -1, -1.0, "false", false},
        {SqlValue(std::string("")), -1, -1.0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asText);
        EXPECT_EQ(c.value.toInt(-1), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.toReal(-1.0), c.asReal);
        EXPECT_EQ(c.value.toText("fallback"), c.asText);
        // The default is true, so each false expected in the table has to come from the value
        // itself, as for 0, "false" and empty text.
        EXPECT_EQ(c.value.toBool(true), c.asBool);
    }
}
