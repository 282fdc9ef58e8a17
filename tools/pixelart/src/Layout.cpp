// Where a standing figure's head, torso, arms and legs go for its build and pose.
#include "tools/pixelart/src/Layout.hpp"

namespace pixelart {

// Turns a description's build, lower body, features and pose into pixel coordinates for drawing a
// figure. It starts from the Layout defaults and lets later steps override earlier ones: build,
// then lower body and long neck, then arms. The arms come last because they are computed from the
// final shoulder, torso and waist values. An unrecognised build or pose keeps the default
// proportions or the hanging arms.
Layout Layout::forDescription(const Description& d) {
    Layout l;
    std::string build = d.style("build", "normal");
    if (build == "broad" || build == "giant" || build == "fat") {
        l.shoulder = build == "fat" ? 7 : 8;
        l.hip = build == "fat" ? 8 : 6;
        l.armWidth = 4;
        l.head = {12, build == "giant" ? 3 : 4, 25, build == "giant" ? 15 : 16};
        if (build == "giant") {
            l.torsoTop = 16;
            l.waist = 29;
        }
    } else if (build == "slim") {
        l.shoulder = 5;
        l.hip = 4;
    } else if (build == "small" || build == "child") {
        l.head = {12, 9, 25, 21};
        l.torsoTop = 22;
        l.waist = 32;
        l.shoulder = 5;
        l.hip = 5;
    } else if (build == "hunch") {
        l.head = {13, 8, 26, 20};
        l.torsoTop = 19;
        l.waist = 31;
        l.shoulder = 7;
    }
    if (d.style("lower") == "horse") {
        l.offsetX = 5;
        l.head = {l.head.x0, l.head.y0 - 1, l.head.x1, l.head.y1 - 1};
        l.torsoTop -= 1;
        // An absolute value that replaces the build's waist, while head and torso only move up by
        // one.
        l.waist = 27;
    }
    if (d.style("lower") == "ghost" || d.style("lower") == "cloud") l.foot = 42;
    // Only the head holds plain x coordinates; left() and right() already add offsetX, so the arms
    // must not be shifted again.
    l.head = {l.head.x0 + l.offsetX, l.head.y0, l.head.x1 + l.offsetX, l.head.y1};
    if (d.flag("feature", "longneck")) {
        l.head = {l.head.x0 + 6, 2, l.head.x1 + 6, 14};
        l.torsoTop = 24;
        l.waist = 33;
    }
    int armInset = l.armWidth / 2;
    // With shoulder 6 and arm width 3 the inset is 1, giving lx = 13 - 1 - 1 = 11 and rx = 24 + 1
    // + 1 = 26.
    int lx = l.left(l.shoulder) - armInset - 1, rx = l.right(l.shoulder) + armInset + 1;
    int handY = l.waist + 1;
    l.leftElbowX = lx;
    l.leftElbowY = l.torsoTop + 6;
    l.rightElbowX = rx;
    l.rightElbowY = l.torsoTop + 6;
    l.leftHandX = lx;
    l.leftHandY = handY;
    l.rightHandX = rx;
    l.rightHandY = handY;
    std::string pose = d.style("pose", "stand");
    // Fly shares this raised right arm and gets its matching left arm in the next block.
    if (pose == "raise" || pose == "fly") {
        l.rightElbowX = rx + 2;
        l.rightElbowY = l.torsoTop - 1;
        l.rightHandX = rx + 3;
        l.rightHandY = l.torsoTop - 6;
    }
    if (pose == "fly") {
        l.leftElbowX = lx - 2;
        l.leftElbowY = l.torsoTop - 1;
        l.leftHandX = lx - 3;
        l.leftHandY = l.torsoTop - 6;
    }
    if (pose == "spread") {
        l.leftElbowX = lx - 2;
        l.leftElbowY = l.torsoTop + 3;
        l.leftHandX = lx - 5;
        l.leftHandY = l.torsoTop + 7;
        l.rightElbowX = rx + 2;
        l.rightElbowY = l.torsoTop + 3;
        l.rightHandX = rx + 5;
        l.rightHandY = l.torsoTop + 7;
    }
    if (pose == "cast") {
        l.rightElbowX = rx + 3;
        l.rightElbowY = l.torsoTop + 3;
        l.rightHandX = rx + 6;
        l.rightHandY = l.torsoTop + 3;
    }
    if (pose == "forward") {
        l.leftElbowX = lx + 1;
        l.leftElbowY = l.torsoTop + 4;
        l.leftHandX = lx + 3;
        l.leftHandY = l.torsoTop + 5;
        l.rightElbowX = rx - 1;
        l.rightElbowY = l.torsoTop + 4;
        l.rightHandX = rx - 3;
        l.rightHandY = l.torsoTop + 5;
    }
    return l;
}

}  // namespace pixelart
