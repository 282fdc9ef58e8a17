// An SQLite failure: the engine's message and result code, with what was being done.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class SqlError : public std::runtime_error {
public:
    // `context` says what failed ("open /x/bz1.db", "prepare SELECT ..."); `message` is sqlite's.
    SqlError(const std::string& context, const std::string& message, int code, int extendedCode = -1)
        : std::runtime_error(context + ": " + message + " (sqlite code " + std::to_string(code) + ")"),
          message_(message),
          code_(code),
          extendedCode_(extendedCode < 0 ? code : extendedCode) {}

    // sqlite's own text, without the context.
    // A statement cut to a length that fits in one log line.
    static std::string shortened(std::string_view sql) {
        constexpr std::size_t limit = 80;
        if (sql.size() <= limit) return std::string(sql);
        return std::string(sql.substr(0, limit)) + "...";
    }

    const std::string& sqliteMessage() const { return message_; }
    // The primary result code (SQLITE_NOTADB, SQLITE_CANTOPEN, ...).
    int code() const { return code_; }
    int extendedCode() const { return extendedCode_; }

private:
    std::string message_;
    int code_;
    int extendedCode_;
};

}  // namespace engine
