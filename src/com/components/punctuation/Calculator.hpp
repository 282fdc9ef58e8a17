// The scoring rules: points by attempt, the power badge of a total, the grid row of a place.
#pragma once

#include <array>
#include <string>

#include "src/com/models/win/PrizeModel.hpp"

namespace brellmoor {

class Calculator {
public:
    // Time and label do not change the result; they are part of the call as the callers make it.
    static PrizeModel calculatePoints(double timeMs, int attempt, const std::string& label);
    static const std::array<int, 12>& getBadgeRange();
    static int getBadge(double points);
    static bool calculateBadgeChange(double oldPoints, double newPoints);
    static int getCurrentRow(int place);
};

}  // namespace brellmoor
