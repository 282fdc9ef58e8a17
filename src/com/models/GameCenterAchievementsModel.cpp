// The achievement statuses by column name and by the game service's identifiers.
#include "src/com/models/GameCenterAchievementsModel.hpp"

#include "src/com/components/constants/Constants.hpp"

namespace brellmoor {

namespace {
using Status = std::string GameCenterAchievementsModel::*;
using M = GameCenterAchievementsModel;

// The fields in the order of columns().
const std::array<Status, 26> kFields = {
    &M::achi_1st_pixel,       &M::achi_1st_gold,          &M::achi_level_1,        &M::achi_level_1_all_golds,
    &M::achi_level_2,         &M::achi_level_2_all_golds, &M::achi_level_3,        &M::achi_level_3_all_golds,
    &M::achi_level_4,         &M::achi_level_4_all_golds, &M::achi_level_5,        &M::achi_level_5_all_golds,
    &M::achi_level_6,         &M::achi_level_6_all_golds, &M::achi_level_7,        &M::achi_level_7_all_golds,
    &M::achi_level_8,         &M::achi_level_8_all_golds, &M::achi_level_9,        &M::achi_level_9_all_golds,
    &M::achi_all_golds_level, &M::achi_1st_pixel_perfect, &M::achi_game_completed, &M::achi_30minutes_playing,
    &M::achi_hi_quendra,      &M::achi_perfect_9};

// Ties a status field, as a pointer to member, to its identifier on each platform. The identifiers
// are references, not copies, so the strings they are bound to must outlive the table.
struct Achievement {
    Status field;
    const std::string& android;
    const std::string& ios;
};

// The 21 achievements the game awards, in the order they are reported.
const std::array<Achievement, 21>& achievements() {
    using C = Constants;
    // Built on the first call and then shared. It covers 21 of the 26 fields;
    // achi_1st_pixel_perfect, achi_game_completed, achi_30minutes_playing, achi_hi_quendra and
    // achi_perfect_9 have no entry, so they can be reached by column name but not by identifier.
    // Moving an entry changes the order in which getOfflineAchievements() lists it.
    static const std::array<Achievement, 21> list = {{
        {&M::achi_1st_pixel, C::GC_ANDROID_ACHIEVEMENT_1ST_PIXEL, C::GC_ACHIEVEMENT_1ST_PIXEL},
        {&M::achi_1st_gold, C::GC_ANDROID_ACHIEVEMENT_1ST_GOLD, C::GC_ACHIEVEMENT_1ST_GOLD},
        {&M::achi_level_1, C::GC_ANDROID_ACHIEVEMENT_LEVEL_1_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_1_COMPLETED},
        {&M::achi_level_1_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_1_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_1_COMPLETED_ALL_GOLDS},
        {&M::achi_level_2, C::GC_ANDROID_ACHIEVEMENT_LEVEL_2_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_2_COMPLETED},
        {&M::achi_level_2_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_2_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_2_COMPLETED_ALL_GOLDS},
        {&M::achi_level_3, C::GC_ANDROID_ACHIEVEMENT_LEVEL_3_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_3_COMPLETED},
        {&M::achi_level_3_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_3_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_3_COMPLETED_ALL_GOLDS},
        {&M::achi_level_4, C::GC_ANDROID_ACHIEVEMENT_LEVEL_4_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_4_COMPLETED},
        {&M::achi_level_4_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_4_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_4_COMPLETED_ALL_GOLDS},
        {&M::achi_level_5, C::GC_ANDROID_ACHIEVEMENT_LEVEL_5_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_5_COMPLETED},
        {&M::achi_level_5_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_5_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_5_COMPLETED_ALL_GOLDS},
        {&M::achi_level_6, C::GC_ANDROID_ACHIEVEMENT_LEVEL_6_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_6_COMPLETED},
        {&M::achi_level_6_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_6_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_6_COMPLETED_ALL_GOLDS},
        {&M::achi_level_7, C::GC_ANDROID_ACHIEVEMENT_LEVEL_7_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_7_COMPLETED},
        {&M::achi_level_7_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_7_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_7_COMPLETED_ALL_GOLDS},
        {&M::achi_level_8, C::GC_ANDROID_ACHIEVEMENT_LEVEL_8_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_8_COMPLETED},
        {&M::achi_level_8_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_8_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_8_COMPLETED_ALL_GOLDS},
        {&M::achi_level_9, C::GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED, C::GC_ACHIEVEMENT_LEVEL_9_COMPLETED},
        {&M::achi_level_9_all_golds, C::GC_ANDROID_ACHIEVEMENT_LEVEL_9_COMPLETED_ALL_GOLDS,
         C::GC_ACHIEVEMENT_LEVEL_9_COMPLETED_ALL_GOLDS},
        {&M::achi_all_golds_level, C::GC_ANDROID_ACHIEVEMENT_ALL_GOLDS, C::GC_ACHIEVEMENT_ALL_GOLDS},
    }};
    return list;
}

// Any platform other than iOS gets the Android identifier. Every lookup and report goes through
// this choice, so both directions use the same set of identifiers.
const std::string& idOnThisPlatform(const Achievement& a) {
    return Constants::OS == Constants::iOS ? a.ios : a.android;
}

// A linear search by exact text, in which the first match wins. The pointer leads into the static
// table and so stays valid; callers must test it for nullptr.
const Achievement* withIdentifier(std::string_view id) {
    for (const auto& a : achievements()) {
        if (idOnThisPlatform(a) == id) return &a;
    }
    return nullptr;
}
}  // namespace

// The position in this list is what joins a name to its field: index 2 is "achi_level_1" here and
// &M::achi_level_1 in kFields. A new column has to go into both arrays at the same index, with
// both sizes raised. A swapped pair would still compile, but would read and write the wrong
// status.
const std::array<std::string, 26>& GameCenterAchievementsModel::columns() {
    static const std::array<std::string, 26> names = {
        "achi_1st_pixel",       "achi_1st_gold",          "achi_level_1",        "achi_level_1_all_golds",
        "achi_level_2",         "achi_level_2_all_golds", "achi_level_3",        "achi_level_3_all_golds",
        "achi_level_4",         "achi_level_4_all_golds", "achi_level_5",        "achi_level_5_all_golds",
        "achi_level_6",         "achi_level_6_all_golds", "achi_level_7",        "achi_level_7_all_golds",
        "achi_level_8",         "achi_level_8_all_golds", "achi_level_9",        "achi_level_9_all_golds",
        "achi_all_golds_level", "achi_1st_pixel_perfect", "achi_game_completed", "achi_30minutes_playing",
        "achi_hi_quendra",      "achi_perfect_9"};
    return names;
}

// Finds the index of the name and takes the field at the same index in kFields. The pointer leads
// into this object, so writing through it changes the status, and it must not be used after the
// object is gone.
std::string* GameCenterAchievementsModel::field(std::string_view column) {
    const auto& names = columns();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == column) return &(this->*kFields[i]);
    }
    return nullptr;
}

const std::string* GameCenterAchievementsModel::field(std::string_view column) const {
    // The cast lets both overloads share one search. The other overload only looks the field up
    // and writes nothing, and the result is const again on return, so a const model is not
    // changed.
    return const_cast<GameCenterAchievementsModel*>(this)->field(column);
}

std::vector<std::string> GameCenterAchievementsModel::getOfflineAchievements() const {
    std::vector<std::string> ids;
    for (const auto& a : achievements()) {
        // The member access binds tighter than ->*, so a.field is read first and then applied to
        // this object. Only an exact match with the offline status counts; an empty status or one
        // already reported is left out.
        if (this->*a.field == Constants::ACHIEVEMENT_STATUS_COMPLETED_OFFLINE) ids.push_back(idOnThisPlatform(a));
    }
    return ids;
}

// The value is stored as given, without a check that it is one of the known statuses. An offline
// status set here is listed by the next getOfflineAchievements().
void GameCenterAchievementsModel::setProperty(std::string_view id, const std::string& value) {
    if (const Achievement* a = withIdentifier(id)) this->*a->field = value;
}

// A known achievement whose status was never set gives a pointer to an empty string, which is
// different from the nullptr for an unknown identifier. The pointer shows later changes to the
// field, as it is not a copy.
const std::string* GameCenterAchievementsModel::getProperty(std::string_view id) const {
    const Achievement* a = withIdentifier(id);
    return a ? &(this->*a->field) : nullptr;
}

}  // namespace brellmoor
