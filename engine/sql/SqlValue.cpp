// SqlValue: conversions between the stored types for the typed reads.
#include "engine/sql/SqlValue.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {
// Turns a stored value into the type a caller asks for, giving the caller's fallback for NULL and
// for text that does not convert. Numbers in text go through two parsers that ignore surrounding
// spaces and accept only a text used up to its last character, so "12abc" is not a number. toInt()
// tries the whole-number parser first and the real one second, and clampToInt() brings every real
// into the 64-bit range.
bool parseInt(const std::string& text, std::int64_t& out) {
    auto begin = text.data(), end = text.data() + text.size();
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && begin != end;
}

bool parseReal(const std::string& text, double& out) {
    auto begin = text.data(), end = text.data() + text.size();
    while (begin < end && *begin == ' ') ++begin;
    while (end > begin && end[-1] == ' ') --end;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && begin != end;
}

std::int64_t clampToInt(double value) {
    // NaN compares false with both limits and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // 9.2e18 lies just below 2^63 (about 9.223e18), so whatever passes both checks fits the cast,
    // which cuts towards zero: -3.7 gives -3.
    if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}
}  // namespace

std::int64_t SqlValue::toInt(std::int64_t fallback) const {
    switch (type()) {
        case Type::Null: return fallback;
        case Type::Integer: return std::get<std::int64_t>(value_);
        case Type::Real: return clampToInt(std::get<double>(value_));
        case Type::Text: {
            const auto& text = std::get<std::string>(value_);
            std::int64_t i = 0;
            if (parseInt(text, i)) return i;
            double d = 0.0;
            // "3.7" stops the whole-number parser at the point and gives 3 here;
            // "9223372036854775808" overflows it and ends as the largest int64.
            if (parseReal(text, d)) return clampToInt(d);
            return fallback;
        }
    }
    return fallback;
}

double SqlValue::toReal(double fallback) const {
    switch (type()) {
        case Type::Null: return fallback;
        case Type::Integer: return static_cast<double>(std::get<std::int64_t>(value_));
        case Type::Real: return std::get<double>(value_);
        case Type::Text: {
            double d = 0.0;
            return parseReal(std::get<std::string>(value_), d) ? d : fallback;
        }
    }
    return fallback;
}

std::string SqlValue::toText(const std::string& fallback) const {
    switch (type()) {
        case Type::Null: return fallback;
        case Type::Integer: return std::to_string(std::get<std::int64_t>(value_));
        case Type::Real: {
            char buffer[32];
            // With 15 significant digits the longest result, sign and exponent included, is 22
            // characters and fits the buffer.
            std::snprintf(buffer, sizeof buffer, "%.15g", std::get<double>(value_));
            return buffer;
        }
        case Type::Text: return std::get<std::string>(value_);
    }
    return fallback;
}

bool SqlValue::toBool(bool fallback) const {
    switch (type()) {
        case Type::Null: return fallback;
        case Type::Integer: return std::get<std::int64_t>(value_) != 0;
        case Type::Real: return std::get<double>(value_) != 0.0;
        case Type::Text: {
            const auto& text = std::get<std::string>(value_);
            // Compared exactly: "TRUE", " 1" and "2" all give the fallback, though the integer 2
            // is true.
            if (text == "true" || text == "1") return true;
            if (text == "false" || text == "0" || text.empty()) return false;
            return fallback;
        }
    }
    return fallback;
}

}  // namespace engine
