#include "com/models/GameCenterAchievementsModel.hpp"


namespace brellmoor {

const std::array<std::string, 26>& GameCenterAchievementsModel::columns() {
    static const std::array<std::string, 26> names = {
        "achi_1st_pixel",          "achi_1st_gold",          "achi_level_1",           "achi_level_1_all_golds",
        "achi_level_2",            "achi_level_2_all_golds", "achi_level_3",           "achi_level_3_all_golds",
        "achi_level_4",            "achi_level_4_all_golds", "achi_level_5",           "achi_level_5_all_golds",
        "achi_level_6",            "achi_level_6_all_golds", "achi_level_7",           "achi_level_7_all_golds",
        "achi_level_8",            "achi_level_8_all_golds", "achi_level_9",           "achi_level_9_all_golds",
        "achi_all_golds_level",    "achi_1st_pixel_perfect", "achi_game_completed",    "achi_30minutes_playing",
        "achi_hi_quendra",         "achi_perfect_9"};
    return names;
}

GameCenterAchievementsModel::GameCenterAchievementsModel() {}

std::string* GameCenterAchievementsModel::field(std::string_view column) {
    const auto& names = columns();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == column) return &statuses_[i];
    }
    return nullptr;
}

const std::string* GameCenterAchievementsModel::field(std::string_view column) const {
    return const_cast<GameCenterAchievementsModel*>(this)->field(column);
}

}  // namespace brellmoor
