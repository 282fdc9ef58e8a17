// The achievement record: 26 named statuses, reachable by their column names and by the game
// service's identifiers of the running platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/com/components/constants/Constants.hpp"
#include "src/com/models/GameCenterAchievementsModel.hpp"

using brellmoor::GameCenterAchievementsModel;

// field gives a pointer into the record for a column name and null for any other text. Names such
// as checkGC and id are not status columns, so they must give null even though checkGC is a
// member.
TEST(GameCenterAchievementsModel, is_created_empty_and_names_each_status_by_its_column) {
    GameCenterAchievementsModel m;
    for (const auto& column : GameCenterAchievementsModel::columns()) {
        ASSERT_NE(m.field(column), nullptr) << column;
        EXPECT_EQ(*m.field(column), "") << column;
    }
    EXPECT_FALSE(m.checkGC);
    // Pairs a column name with the member itself, so that a write through the name can be read
    // back from the member. This catches a column wired to the wrong field.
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
    // All writes come before all reads on purpose. If columns 3 and 7 shared one field, the later
    // write would win and column 3 would read back as 7; checking each right after its write would
    // miss that.
    for (std::size_t i = 0; i < columns.size(); ++i) *distinct.field(columns[i]) = std::to_string(i);
    for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(*distinct.field(columns[i]), std::to_string(i));
}

namespace {

using brellmoor::Constants;

// A fresh record as the database gives it, on the platform given (put back afterwards).
class AchievementsOnPlatform : public ::testing::TestWithParam<std::string> {
protected:
    // Constants::OS is shared by the whole test program, so the old value is kept for TearDown. A
    // new record holds empty strings, so each column is first set to the not-completed status.
    void SetUp() override {
        savedOS_ = Constants::OS;
        Constants::OS = GetParam();
        for (const auto& column : GameCenterAchievementsModel::columns())
            *record.field(column) = Constants::ACHIEVEMENT_STATUS_NO_COMPLETED;
    }
    void TearDown() override { Constants::OS = savedOS_; }
    // Follows the test parameter rather than Constants::OS, so the expected values do not depend
    // on the global that the record reads.
    bool ios() const { return GetParam() == Constants::iOS; }

    // Each test gets a fixture of its own, so changes made here do not reach the next one. Tests
    // that need several starting points copy it.
    GameCenterAchievementsModel record;
    std::string savedOS_;
};

// The 21 identifiers of the running platform in reporting order, and their fields.
std::vector<std::pair<std::string, std::string>> reportingOrder(bool ios) {
    // Positions matter to the callers: 0 and 1 are the two first-time achievements, level n sits
    // at 2n and its all-gold partner at 2n + 1, and the last entry is at 20. That makes 2 + 18 + 1
    // = 21.
    std::vector<std::pair<std::string, std::string>> order;
    auto add = [&](const std::string& field, const std::string& android, const std::string& iosId) {
        order.push_back({field, ios ? iosId : android});
    };
    add("achi_1st_pixel", Constants::GC_ANDROID_ACHIEVEMENT_1ST_PIXEL, Constants::GC_ACHIEVEMENT_1ST_PIXEL);
    add("achi_1st_gold", Constants::GC_ANDROID_ACHIEVEMENT_1ST_GOLD, Constants::GC_ACHIEVEMENT_1ST_GOLD);
    // The Android identifiers of the levels run 3..11 (completed) and 12..20 (all in gold).
    for (int level = 1; level <= 9; ++level) {
        // The number is padded with zeros to 13 digits after the prefix. Level 1 gives 3, written
        // as twelve zeros and a 3; level 9 in gold gives 20, written as eleven zeros and 20.
        auto android = [](int n) {
            std::string digits = std::to_string(n);
            return "BRLMR" + std::string(13 - digits.size(), '0') + digits;
        };
        const std::string name = "achi_level_" + std::to_string(level);
        // The iOS identifiers of the levels are a fixed prefix followed by the field name itself,
        // so renaming a column would break this match.
        add(name, android(2 + level), "fennimark.voruzu." + name);
        add(name + "_all_golds", android(11 + level), "fennimark.voruzu." + name + "_all_golds");
    }
    add("achi_all_golds_level", Constants::GC_ANDROID_ACHIEVEMENT_ALL_GOLDS, Constants::GC_ACHIEVEMENT_ALL_GOLDS);
    return order;
}

}  // namespace

TEST_P(AchievementsOnPlatform, a_fresh_record_lists_nothing_and_a_full_one_lists_all_21_in_order) {
    EXPECT_TRUE(record.getOfflineAchievements().empty());
    std::vector<std::string> expected;
    for (const auto& [field, id] : reportingOrder(ios())) {
        *record.field(field) = Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE;
        expected.push_back(id);
    }
    // Vectors compare element by element, so an identifier in the wrong place fails as much as one
    // left out.
    EXPECT_EQ(record.getOfflineAchievements(), expected);
    // The five statuses without an identifier are never listed.
    for (const char* unlisted : {"achi_1st_pixel_perfect", "achi_game_completed", "achi_30minutes_playing",
                                 "achi_hi_quendra", "achi_perfect_9"})
        *record.field(unlisted) = Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE;
    // The 21 from above are still marked, so the size would grow if one of these five were listed.
    EXPECT_EQ(record.getOfflineAchievements().size(), 21u);
}

TEST_P(AchievementsOnPlatform, only_the_offline_statuses_are_listed_level_by_level) {
    const auto order = reportingOrder(ios());
    for (int level = 1; level <= 9; ++level) {
        GameCenterAchievementsModel fresh = record;
        // With level 1 this takes entries 2 and 3, with level 9 entries 18 and 19, following the
        // layout of reportingOrder.
        const auto& [completedField, completedId] = order[static_cast<std::size_t>(2 * level)];
        const auto& allGoldsField = order[static_cast<std::size_t>(2 * level + 1)].first;
        *fresh.field(completedField) = Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE;
        *fresh.field(allGoldsField) = Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER;
        // The gold status is already reported to the game service, so only the one still offline
        // may be listed; the rest of the copy is not completed.
        EXPECT_EQ(fresh.getOfflineAchievements(), std::vector<std::string>{completedId}) << level;
    }
}

TEST_P(AchievementsOnPlatform, set_property_changes_exactly_the_field_of_a_known_identifier) {
    for (const auto& [field, id] : reportingOrder(ios())) {
        // A new copy for each identifier, so that exactly one column may differ from the fresh
        // state in the loop below.
        GameCenterAchievementsModel changed = record;
        changed.setProperty(id, Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER);
        ASSERT_NE(changed.getProperty(id), nullptr) << id;
        // The pointers are compared, not the texts: getProperty must lead to the same field inside
        // the record that the column name reaches.
        EXPECT_EQ(changed.getProperty(id), changed.field(field)) << id;
        for (const auto& column : GameCenterAchievementsModel::columns()) {
            EXPECT_EQ(*changed.field(column), column == field ? Constants::ACHIEVEMENT_STATUS_COMPLETED_GAMECENTER
                                                              : Constants::ACHIEVEMENT_STATUS_NO_COMPLETED)
                << id << " " << column;
        }
    }
    // The other platform's identifiers and any other text change nothing.
    for (const auto& [field, id] : reportingOrder(!ios())) record.setProperty(id, "x");
    record.setProperty("", "x");
    // Column names work with field but not here: setProperty and getProperty know only the
    // identifiers of the running platform.
    record.setProperty("achi_1st_pixel", "x");
    record.setProperty("checkGC", "x");
    for (const auto& [field, id] : reportingOrder(!ios())) EXPECT_EQ(record.getProperty(id), nullptr) << id;
    EXPECT_EQ(record.getProperty("achi_1st_pixel"), nullptr);
    // Checked once after all the ignored writes, so an x left in any column shows which one was
    // touched.
    for (const auto& column : GameCenterAchievementsModel::columns())
        EXPECT_EQ(*record.field(column), Constants::ACHIEVEMENT_STATUS_NO_COMPLETED) << column;
}

// Runs every TEST_P above once for each platform, with the name of the platform as the parameter.
INSTANTIATE_TEST_SUITE_P(Platforms, AchievementsOnPlatform, ::testing::Values(Constants::ANDROID, Constants::iOS));
