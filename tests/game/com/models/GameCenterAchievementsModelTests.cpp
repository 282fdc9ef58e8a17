// The achievement record: 26 named statuses, reachable by their column names.
#include <gtest/gtest.h>

#include "com/models/GameCenterAchievementsModel.hpp"

using brellmoor::GameCenterAchievementsModel;

TEST(GameCenterAchievementsModel, is_created_empty_and_names_each_status_by_its_column) {
    GameCenterAchievementsModel m;
    for (const auto& column : GameCenterAchievementsModel::columns()) {
        ASSERT_NE(m.field(column), nullptr) << column;
        EXPECT_EQ(*m.field(column), "") << column;
    }
    EXPECT_FALSE(m.checkGC);
    const std::vector<std::pair<std::string, std::string GameCenterAchievementsModel::*>> named = {
        {"achi_1st_pixel", &GameCenterAchievementsModel::achi_1st_pixel},
        {"achi_level_1_all_golds", &GameCenterAchievementsModel::achi_level_1_all_golds},
        {"achi_level_9", &GameCenterAchievementsModel::achi_level_9},
        {"achi_30minutes_playing", &GameCenterAchievementsModel::achi_30minutes_playing},
        {"achi_perfect_9", &GameCenterAchievementsModel::achi_perfect_9},
    };
    for (const auto& [column, member] : named) {
        *m.field(column) = "completado_offline";
        EXPECT_EQ(m.*member, "completado_offline") << column;
    }
    EXPECT_EQ(m.field("checkGC"), nullptr);
    EXPECT_EQ(m.field("id"), nullptr);
    // Every column reaches a field of its own.
    GameCenterAchievementsModel distinct;
    const auto& columns = GameCenterAchievementsModel::columns();
    for (std::size_t i = 0; i < columns.size(); ++i) *distinct.field(columns[i]) = std::to_string(i);
    for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(*distinct.field(columns[i]), std::to_string(i));
}
