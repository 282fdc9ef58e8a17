// One property a TamsaTween moves: its start, change and end, eased as a number or as a colour.
#pragma once

#include <string>

#include "engine/tween/Tweenable.hpp"
#include "src/Tamsa/tweens/Pixel.hpp"

namespace tamsa {

// t, begin, change, duration: the value at t.
using Easing = double (*)(double t, double b, double c, double d);

class PropertyObject {
public:
    static double linear(double t, double b, double c, double d) { return d <= 0.0 ? b + c : c * t / d + b; }

    // A number property, begin read from the target now.
    PropertyObject(engine::Tweenable* target, std::string prop, double finish, Easing easing);
    // A colour property: the end colour is the text read as a number ("0xFFFFFFFF", "4294967295").
    PropertyObject(engine::Tweenable* target, std::string prop, const std::string& finishColor, Easing easing);

    void update(double t, double duration);
    void end();
    // Begin and finish exchanged, the change worked out again.
    void reverse();
    void setTarget(engine::Tweenable* target) { target_ = target; }

    engine::Tweenable* target() const { return target_; }
    const std::string& prop() const { return prop_; }
    double begin() const { return begin_; }
    double change() const { return change_; }
    double finish() const { return finish_; }
    bool colorMode() const { return colorMode_; }

private:
    engine::Tweenable* target_;
    std::string prop_;
    double begin_ = 0.0, change_ = 0.0, finish_ = 0.0;
    Easing easing_;
    bool colorMode_ = false;
    Pixel startColor_, endColor_, workColor_, lastColor_;
    int changeA_ = 0, changeR_ = 0, changeG_ = 0, changeB_ = 0;
    void colorChanges();
};

}  // namespace tamsa
