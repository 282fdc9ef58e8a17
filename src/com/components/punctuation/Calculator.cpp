// The scoring rules: points by attempt, the power badge of a total, the grid row of a place.
#include "src/com/components/punctuation/Calculator.hpp"

#include "src/com/components/constants/Constants.hpp"

namespace brellmoor {

// Only the attempt number counts, starting at 1. Anything outside 1 to 3, including 0 or a
// negative number, falls to the default of 25 points.
PrizeModel Calculator::calculatePoints(double, int attempt, const std::string&) {
    switch (attempt) {
        case 1: return {100, false};
        case 2: return {75, false};
        case 3: return {50, false};
        default: return {25, false};
    }
}

// The table is filled on the first call and shared afterwards, so the returned reference stays
// valid until the program ends.
const std::array<int, 12>& Calculator::getBadgeRange() {
    static const std::array<int, 12> range = [] {
        std::array<int, 12> r{};
        for (int i = 0; i < 12; ++i) r[static_cast<std::size_t>(i)] = Constants::pointsBadge(i);
        return r;
    }();
    return range;
}

int Calculator::getBadge(double points) {
    int badge = 0;
    const auto& range = getBadgeRange();
    for (std::size_t i = 0; i < range.size(); ++i) {
        // Relies on thresholds in ascending order, since the search stops at the first one above
        // the total. With thresholds 0, 100, 300, a total of 100 gives badge 1 and 299 still gives
        // 1. A total below the first threshold also gives 0.
        if (range[i] > points) break;
        badge = static_cast<int>(i);
    }
    return badge;
}

bool Calculator::calculateBadgeChange(double oldPoints, double newPoints) {
    return getBadge(oldPoints) != getBadge(newPoints);
}

// Integer division rounded up, for places counted from 1. With 4 columns, place 4 gives 7 / 4 = 1
// and place 5 gives 8 / 4 = 2.
int Calculator::getCurrentRow(int place) { return (place + Constants::GRID_COLUMNS - 1) / Constants::GRID_COLUMNS; }

}  // namespace brellmoor
