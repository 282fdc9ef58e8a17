// Constants: the badge thresholds, the level ids, the fields by their built names, the run-time fields' reset.
#include "src/com/components/constants/Constants.hpp"

#include <array>
#include <map>

namespace brellmoor {

// Looks up badge thresholds and named texts, and translates between level numbers and ids.
// levelTitle and langLabel build a field name and leave the search to byName, so a field missing
// from its table comes back as an empty text even if the class declares it. resetRuntimeFields has
// to repeat the start values given in the class.
int Constants::pointsBadge(int index) {
    static const std::array<int, 12> thresholds = {POINTS_BADGE_0, POINTS_BADGE_1, POINTS_BADGE_2,  POINTS_BADGE_3,
                                                   POINTS_BADGE_4, POINTS_BADGE_5, POINTS_BADGE_6,  POINTS_BADGE_7,
                                                   POINTS_BADGE_8, POINTS_BADGE_9, POINTS_BADGE_10, POINTS_BADGE_11};
    if (index < 0 || index >= static_cast<int>(thresholds.size())) return -1;
    return thresholds[static_cast<std::size_t>(index)];
}

std::string Constants::byName(const std::string& name) {
    // Filled with copies of the fields at the first call. Names must match exactly:
    // "LANG_LABEL_EN" is not found.
    static const std::map<std::string, std::string> named = {
        {"LEVEL1_TITLE", LEVEL1_TITLE},   {"LEVEL2_TITLE", LEVEL2_TITLE},   {"LEVEL3_TITLE", LEVEL3_TITLE},
        {"LEVEL4_TITLE", LEVEL4_TITLE},   {"LEVEL5_TITLE", LEVEL5_TITLE},   {"LEVEL6_TITLE", LEVEL6_TITLE},
        {"LEVEL7_TITLE", LEVEL7_TITLE},   {"LEVEL8_TITLE", LEVEL8_TITLE},   {"LEVEL9_TITLE", LEVEL9_TITLE},
        {"LANG_LABEL_en", LANG_LABEL_en}, {"LANG_LABEL_es", LANG_LABEL_es}, {"LANG_LABEL_ru", LANG_LABEL_ru},
        {"LANG_LABEL_pt", LANG_LABEL_pt}, {"LANG_LABEL_it", LANG_LABEL_it}, {"LANG_LABEL_nl", LANG_LABEL_nl},
        {"LANG_LABEL_fr", LANG_LABEL_fr}, {"LANG_LABEL_de", LANG_LABEL_de}, {"LANG_LABEL_sv", LANG_LABEL_sv},
        {"LANG_LABEL_pl", LANG_LABEL_pl}, {"LANG_LABEL_tr", LANG_LABEL_tr},
    };
    auto it = named.find(name);
    return it == named.end() ? std::string() : it->second;
}

// The level is not checked: 0 gives "LEVEL0".
std::string Constants::levelId(int level) { return "LEVEL" + std::to_string(level); }

int Constants::levelNumber(const std::string& id) {
    // Compares whole ids, so "LEVEL3" gives 3, while "LEVEL03" and "LEVEL10" give 0.
    for (int n = 1; n <= LEVEL_COUNT; ++n) {
        if (id == levelId(n)) return n;
    }
    return 0;
}

// Level 3 becomes "LEVEL3_TITLE", which gives "Collector"; level 10 gives an empty text.
std::string Constants::levelTitle(int level) { return byName(levelId(level) + "_TITLE"); }

std::string Constants::langLabel(const std::string& code) { return byName("LANG_LABEL_" + code); }

void Constants::resetRuntimeFields() {
    OS.clear();
    SYSTEM = "SYSTEM";
    CLUES_REWARD_NUMBER = 0;
    MAX_LETTERS_PER_ROW = 22;
    isVideoRewardCached = false;
    currentCharacterGuessed.clear();
}

}  // namespace brellmoor
