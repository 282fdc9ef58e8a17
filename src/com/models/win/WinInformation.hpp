// The panel records of one win, in the order the panels play: points first, then level and power.
#pragma once

#include <variant>
#include <vector>

#include "src/com/models/win/WinBadgeModel.hpp"
#include "src/com/models/win/WinLevelModel.hpp"
#include "src/com/models/win/WinPointsModel.hpp"

namespace brellmoor {

using WinInformationRecord = std::variant<WinPointsModel, WinLevelModel, WinBadgeModel>;
using WinInformationList = std::vector<WinInformationRecord>;

}  // namespace brellmoor
