// Whether a bitmap as it is now has no pixel below alpha 255.
#include "engine/render/OpacityTable.hpp"

namespace engine {

bool OpacityTable::isOpaque(const BitmapData& data) {
    auto& [revision, isOpaque] = byId_[data.uniqueId()];
    if (revision != data.revision() + 1) {
        // Stored one above the revision, so that a fresh entry never matches.
        revision = data.revision() + 1;
        isOpaque = data.isFullyOpaque();
    }
    return isOpaque;
}

void OpacityTable::keepOnly(const std::vector<std::uint64_t>& ids) {
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, bool>> kept;
    for (std::uint64_t id : ids) {
        auto it = byId_.find(id);
        if (it != byId_.end()) kept.insert(*it);
    }
    byId_ = std::move(kept);
}

}  // namespace engine
