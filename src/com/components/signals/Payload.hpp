// One bus payload: a record of named values. A missing key is distinct from null, 0, false and "".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "src/com/components/signals/PayloadObject.hpp"

namespace brellmoor {

// The first alternative of the variant, so a default-built value is null. Any two of these compare
// equal, which makes null equal to null.
struct PayloadNull {
    bool operator==(const PayloadNull&) const = default;
};

// Holds exactly one kind at a time. The is... methods test the stored kind strictly, while the
// as... methods convert from whatever is stored and do not throw for unreadable numbers. The
// constructors are implicit so that a payload can be written as a plain list of pairs.
class PayloadValue {
public:
    using Storage = std::variant<PayloadNull, bool, std::int64_t, double, std::string, PayloadObject*>;

    PayloadValue() = default;
    PayloadValue(std::nullptr_t) {}
    PayloadValue(PayloadNull) {}
    PayloadValue(bool v) : value_(v) {}
    // An int is widened to 64 bits. Without this overload an int argument would be ambiguous
    // between bool, the 64-bit integer and double.
    PayloadValue(int v) : value_(static_cast<std::int64_t>(v)) {}
    PayloadValue(std::int64_t v) : value_(v) {}
    PayloadValue(double v) : value_(v) {}
    // Without this overload a string literal would turn into bool, because a pointer converts to
    // bool ahead of a conversion to std::string. The pointer must not be null.
    PayloadValue(const char* v) : value_(std::string(v)) {}
    PayloadValue(std::string v) : value_(std::move(v)) {}
    // Keeps the pointer without owning it, so the object must outlive each use of the value. The
    // pointed-to class must be fully defined where a derived pointer is passed; if only
    // forward-declared, the pointer would become a bool.
    PayloadValue(PayloadObject* v) : value_(v) {}

    bool isNull() const { return std::holds_alternative<PayloadNull>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    // Booleans are not numbers here, although asInt and asNumber convert them to 1 and 0.
    bool isNumber() const {
        return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
    }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isObject() const { return std::holds_alternative<PayloadObject*>(value_); }

    bool asBool() const;
    std::int64_t asInt() const;  // fractions drop toward zero
    double asNumber() const;
    std::string asText() const;  // numbers and booleans as the runtime would print them
    PayloadObject* asObject() const;

    // The stored kind must match as well as the value: the integer 1 differs from 1.0 and from
    // true. Objects are equal when they are the same object.
    bool operator==(const PayloadValue&) const = default;

private:
    Storage value_;
};

class Payload {
public:
    Payload() = default;
    // Keys should not repeat in the list, as only one entry per key is kept.
    Payload(std::initializer_list<std::pair<const std::string, PayloadValue>> values) : values_(values) {}

    // True for a key that holds null as well, since only the key's presence counts.
    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // The value of a key, or nullopt when the key is missing.
    std::optional<PayloadValue> get(std::string_view key) const;
    // Adds the key or replaces its value, even with one of another kind.
    void set(const std::string& key, PayloadValue value) { values_[key] = std::move(value); }
    void remove(std::string_view key);

    // Convenience reads with a fallback for a missing key.
    std::string text(std::string_view key, std::string fallback = "") const;
    std::int64_t integer(std::string_view key, std::int64_t fallback = 0) const;
    double number(std::string_view key, double fallback = 0.0) const;
    bool boolean(std::string_view key, bool fallback = false) const;
    template <class T>
    T* object(std::string_view key) const {
        // Gives null for a missing key, for a value that is not an object and for an object that
        // is not a T, so one null test covers every case.
        auto v = get(key);
        return v && v->isObject() ? dynamic_cast<T*>(v->asObject()) : nullptr;
    }

    std::size_t size() const { return values_.size(); }

private:
    // std::less<> lets find take a string_view without building a std::string for each lookup.
    std::map<std::string, PayloadValue, std::less<>> values_;
};

}  // namespace brellmoor
