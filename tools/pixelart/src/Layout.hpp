// Where a standing figure's head, torso, arms and legs go for its build and pose.
#pragma once

#include "tools/pixelart/src/Brush.hpp"

namespace pixelart {

struct Layout {
    Box head{12, 4, 25, 16};
    int offsetX = 0;  // the whole figure moved sideways (a centaur stands on the left)
    int torsoTop = 17;
    int waist = 29;
    int foot = 44;
    int shoulder = 6;  // half width of the shoulders
    int hip = 5;       // half width of the waist
    int armWidth = 3;
    int leftHandX = 11, leftHandY = 30;
    int rightHandX = 26, rightHandY = 30;
    int leftElbowX = 11, leftElbowY = 24;
    int rightElbowX = 26, rightElbowY = 24;

    double cx() const { return 19.0 + offsetX; }
    int left(int half) const { return 19 + offsetX - half; }
    int right(int half) const { return 18 + offsetX + half; }

    static Layout forDescription(const Description& d);
};

}  // namespace pixelart
