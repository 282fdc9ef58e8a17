// A scoped transaction: begins on construction and rolls back on leaving the scope unless committed.
#pragma once

namespace engine {

class SqlConnection;

class SqlTransaction {
public:
    // Throws SqlError when the transaction cannot begin (one is already open, the file is locked).
    explicit SqlTransaction(SqlConnection& connection);
    // Rolls back when neither commit() nor rollback() was called; never throws.
    ~SqlTransaction();

    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void commit();
    void rollback();
    bool isOpen() const { return open_; }

private:
    SqlConnection& connection_;
    bool open_ = false;
};

}  // namespace engine
