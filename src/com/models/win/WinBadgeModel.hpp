// The record of a win's power panel: the power the win reached.
#pragma once

#include <string>

namespace brellmoor {

struct WinBadgeModel {
    int previousBadge = 0;
    int nextBadge = 0;
    std::string id = "badge";
};

}  // namespace brellmoor
