// The achievement statuses by column name.
#include "com/models/GameCenterAchievementsModel.hpp"

namespace brellmoor {

namespace {
using Status = std::string GameCenterAchievementsModel::*;
using M = GameCenterAchievementsModel;

// The fields in the order of columns().
const std::array<Status, 26> kFields = {
    &M::achi_1st_pixel,         &M::achi_1st_gold,          &M::achi_level_1,          &M::achi_level_1_all_golds,
    &M::achi_level_2,           &M::achi_level_2_all_golds, &M::achi_level_3,          &M::achi_level_3_all_golds,
    &M::achi_level_4,           &M::achi_level_4_all_golds, &M::achi_level_5,          &M::achi_level_5_all_golds,
    &M::achi_level_6,           &M::achi_level_6_all_golds, &M::achi_level_7,          &M::achi_level_7_all_golds,
    &M::achi_level_8,           &M::achi_level_8_all_golds, &M::achi_level_9,          &M::achi_level_9_all_golds,
    &M::achi_all_golds_level,   &M::achi_1st_pixel_perfect, &M::achi_game_completed,   &M::achi_30minutes_playing,
    &M::achi_hi_quendra,        &M::achi_perfect_9};
}  // namespace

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

std::string* GameCenterAchievementsModel::field(std::string_view column) {
    const auto& names = columns();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == column) return &(this->*kFields[i]);
    }
    return nullptr;
}

const std::string* GameCenterAchievementsModel::field(std::string_view column) const {
    return const_cast<GameCenterAchievementsModel*>(this)->field(column);
}

}  // namespace brellmoor
