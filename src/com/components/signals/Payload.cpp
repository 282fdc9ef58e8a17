// One bus payload: a record of named values. A missing key is distinct from null, 0, false and "".
#include "src/com/components/signals/Payload.hpp"

#include <cmath>
#include <sstream>

namespace brellmoor {

// Zero, NaN, empty text, a null object and the null value are false. Text is judged by its length
// alone, so "false" and "0" both give true.
bool PayloadValue::asBool() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i != 0;
    if (auto* d = std::get_if<double>(&value_)) return *d != 0.0 && !std::isnan(*d);
    if (auto* s = std::get_if<std::string>(&value_)) return !s->empty();
    if (auto* o = std::get_if<PayloadObject*>(&value_)) return *o != nullptr;
    return false;
}

// Tries each stored kind in turn and falls back to 0 for null and objects. NaN and infinity also
// give 0, because casting them to an integer is undefined.
std::int64_t PayloadValue::asInt() const {
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    if (auto* d = std::get_if<double>(&value_)) return std::isfinite(*d) ? static_cast<std::int64_t>(*d) : 0;
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&value_)) {
        try {
            // Text is read as a floating-point number and then cut, so "3.9" gives 3. stod stops
            // at the first character that does not fit, so "12px" gives 12.
            return static_cast<std::int64_t>(std::stod(*s));
        } catch (...) {
            // stod throws when the text does not begin with a number or its value is out of range;
            // both end up as 0.
            return 0;
        }
    }
    return 0;
}

// Unlike asInt, a stored NaN or infinity is passed through unchanged, so callers that need a
// finite value must test for it.
double PayloadValue::asNumber() const {
    if (auto* d = std::get_if<double>(&value_)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1.0 : 0.0;
    if (auto* s = std::get_if<std::string>(&value_)) {
        try {
            return std::stod(*s);
        } catch (...) {
            return 0.0;
        }
    }
    return 0.0;
}

std::string PayloadValue::asText() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value_)) {
        std::ostringstream out;
        // Default stream formatting keeps six significant digits and drops trailing zeros: 2.0
        // gives "2" and 0.1234567 gives "0.123457".
        out << *d;
        return out.str();
    }
    if (auto* b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
    // Null gives the word "null", not an empty text, so a key set to null does not read like a
    // missing one.
    if (isNull()) return "null";
    return "[object]";
}

// Other kinds give null, and so does a stored null object pointer; isObject() tells the two apart.
PayloadObject* PayloadValue::asObject() const {
    if (auto* o = std::get_if<PayloadObject*>(&value_)) return *o;
    return nullptr;
}

// Returns a copy, so later changes to the payload do not reach it. An object inside is copied as a
// pointer and still refers to the same object.
std::optional<PayloadValue> Payload::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void Payload::remove(std::string_view key) {
    auto it = values_.find(key);
    // Removing a missing key does nothing. The find comes first because erasing directly by
    // string_view needs a newer standard library than find does.
    if (it != values_.end()) values_.erase(it);
}

std::string Payload::text(std::string_view key, std::string fallback) const {
    auto v = get(key);
    // The fallback stands in only for a missing key. A key holding null is converted instead, and
    // gives "null" here, 0 as a number and false as a boolean.
    return v ? v->asText() : fallback;
}

std::int64_t Payload::integer(std::string_view key, std::int64_t fallback) const {
    auto v = get(key);
    return v ? v->asInt() : fallback;
}

double Payload::number(std::string_view key, double fallback) const {
    auto v = get(key);
    return v ? v->asNumber() : fallback;
}

bool Payload::boolean(std::string_view key, bool fallback) const {
    auto v = get(key);
    return v ? v->asBool() : fallback;
}

}  // namespace brellmoor
