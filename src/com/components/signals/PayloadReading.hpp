// Reading payload keys the way the lightboxes and menus take them: a key that is missing or null
// counts as absent, and a value of the wrong kind falls back like an absent one.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "src/com/components/signals/Payload.hpp"

namespace brellmoor {

inline std::optional<PayloadValue> presentValue(const Payload* payload, std::string_view key) {
    if (!payload) return std::nullopt;
    auto value = payload->get(key);
    if (!value || value->isNull()) return std::nullopt;
    return value;
}

inline std::optional<std::string> presentText(const Payload* payload, std::string_view key) {
    auto value = presentValue(payload, key);
    if (!value || !value->isText()) return std::nullopt;
    return value->asText();
}

inline bool boolOr(const Payload* payload, std::string_view key, bool fallback) {
    auto value = presentValue(payload, key);
    return value && value->isBool() ? value->asBool() : fallback;
}

// A time in seconds: not a number, not finite or below zero gives the fallback.
inline double secondsOr(const Payload* payload, std::string_view key, double fallback) {
    auto value = presentValue(payload, key);
    if (!value || !value->isNumber()) return fallback;
    double seconds = value->asNumber();
    return std::isfinite(seconds) && seconds >= 0 ? seconds : fallback;
}

}  // namespace brellmoor
