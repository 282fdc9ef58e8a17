// One SQL value as read from a row: null, a whole number, a real or a text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

class SqlValue {
public:
    enum class Type { Null, Integer, Real, Text };

    SqlValue() = default;
    explicit SqlValue(std::int64_t value) : value_(value) {}
    explicit SqlValue(double value) : value_(value) {}
    explicit SqlValue(std::string value) : value_(std::move(value)) {}
    static SqlValue null() { return SqlValue(); }

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isText() const { return type() == Type::Text; }

    // Conversions used by the typed reads; a NULL (or a text that is not a number) gives `fallback`.
    std::int64_t toInt(std::int64_t fallback = 0) const;
    double toReal(double fallback = 0.0) const;
    // NULL gives `fallback`; numbers are written out as sqlite writes them.
    std::string toText(const std::string& fallback = "") const;
    // Non-zero numbers and the texts "1" / "true" are true, "0" / "false" / "" false; NULL gives `fallback`.
    bool toBool(bool fallback = false) const;

    bool operator==(const SqlValue&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> value_;
};

}  // namespace engine
