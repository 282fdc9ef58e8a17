// One status per achievement: "no_completado", "completado_offline" or "completado_gamecenter".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace brellmoor {

class GameCenterAchievementsModel {
public:
    // The 26 status columns of the achievements row, in table order.
    static const std::array<std::string, 26>& columns();

    GameCenterAchievementsModel();
    // The status of a column; nullptr for a name that is no status column.
    std::string* field(std::string_view column);
    const std::string* field(std::string_view column) const;

    bool checkGC = false;

private:
    std::array<std::string, 26> statuses_;
};

}  // namespace brellmoor
