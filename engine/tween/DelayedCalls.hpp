// DelayedCalls: the delayed calls of one owner, dropped together when it goes or on reset().
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/tween/DelayedCall.hpp"

namespace engine {

// For an owner with several calls waiting at once: `later_ += engine::DelayedCall(1.0, [this] {...});`.
// Calls that have run or been dropped leave the list as the next one joins.
class DelayedCalls {
public:
    DelayedCalls() = default;
    ~DelayedCalls() { reset(); }
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    DelayedCalls& operator+=(DelayedCall call) {
        std::erase_if(held_, [](const DelayedCall& held) { return !held.pending(); });
        held_.push_back(std::move(call));
        return *this;
    }
    // Drops every call still waiting.
    void reset() {
        std::vector<DelayedCall> dropped = std::move(held_);
        held_.clear();
    }
    // Some call is still waiting.
    bool pending() const {
        return std::any_of(held_.begin(), held_.end(), [](const DelayedCall& held) { return held.pending(); });
    }
    // The calls held, spent ones included until the next one joins.
    std::size_t size() const { return held_.size(); }

private:
    std::vector<DelayedCall> held_;
};

}  // namespace engine
