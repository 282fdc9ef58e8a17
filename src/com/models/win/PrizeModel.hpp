// The points one attempt earned.
#pragma once

namespace brellmoor {

struct PrizeModel {
    PrizeModel(int points, bool starPrize) : points(points), starPrize(starPrize) {}
    int points;
    bool starPrize;
};

}  // namespace brellmoor
