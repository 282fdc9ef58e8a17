// The one rule for a hearer that throws, in every hearer list: it is logged and the send goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"

namespace engine {

// Calls `hearer`. What it throws goes no further: one line "[HEARER] hearer of <what> failed: <why>"
// is logged and the caller carries on with the next hearer.
template <class F>
void callHearer(std::string_view what, F&& hearer) {
    try {
        hearer();
    } catch (const std::exception& e) {
        Log::line("[HEARER] hearer of " + std::string(what) + " failed: " + e.what());
    } catch (...) {
        Log::line("[HEARER] hearer of " + std::string(what) + " failed");
    }
}

}  // namespace engine
