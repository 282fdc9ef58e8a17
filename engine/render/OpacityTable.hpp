// Whether a bitmap as it is now has no pixel below alpha 255, worked out once per revision.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graphics/BitmapData.hpp"

namespace engine {

class OpacityTable {
public:
    bool isOpaque(const BitmapData& data);
    std::size_t size() const { return byId_.size(); }
    // Forgets every bitmap but those whose uniqueId is in `ids`.
    void keepOnly(const std::vector<std::uint64_t>& ids);

private:
    // By bitmap id: the revision looked at, plus one, and whether it was opaque.
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, bool>> byId_;
};

}  // namespace engine
