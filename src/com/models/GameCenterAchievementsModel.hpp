// One status per achievement: "no_completado", "completado_offline" or "completado_gamecenter".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brellmoor {

class GameCenterAchievementsModel {
public:
    // The 26 status columns of the achievements row, in table order.
    static const std::array<std::string, 26>& columns();

    // The status of a column; nullptr for a name that is no status column.
    std::string* field(std::string_view column);
    const std::string* field(std::string_view column) const;

    // The game-service identifiers (of the running platform) of the achievements earned offline and
    // not yet reported, in the order they are reported.
    std::vector<std::string> getOfflineAchievements() const;
    // Sets the status of the achievement with this identifier on the running platform; any other
    // text, an identifier of the other platform too, changes nothing.
    void setProperty(std::string_view id, const std::string& value);
    // The status of the achievement with this identifier on the running platform; nullptr for any
    // other text.
    const std::string* getProperty(std::string_view id) const;

    std::string achi_1st_pixel, achi_1st_gold;
    std::string achi_level_1, achi_level_1_all_golds, achi_level_2, achi_level_2_all_golds;
    std::string achi_level_3, achi_level_3_all_golds, achi_level_4, achi_level_4_all_golds;
    std::string achi_level_5, achi_level_5_all_golds, achi_level_6, achi_level_6_all_golds;
    std::string achi_level_7, achi_level_7_all_golds, achi_level_8, achi_level_8_all_golds;
    std::string achi_level_9, achi_level_9_all_golds;
    std::string achi_all_golds_level, achi_1st_pixel_perfect, achi_game_completed, achi_30minutes_playing;
    std::string achi_hi_quendra, achi_perfect_9;
    bool checkGC = false;
};

}  // namespace brellmoor
