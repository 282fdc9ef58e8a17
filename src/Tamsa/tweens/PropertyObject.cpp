// PropertyObject: easing one property, channel by channel in colour mode.
#include "src/Tamsa/tweens/PropertyObject.hpp"

#include <string>

namespace tamsa {

// Moves one named property of a target from the value it has at construction to a finish, through
// an easing function. Number mode eases one double; colour mode eases the four channels apart,
// since easing the packed number would carry from one channel into the next. update writes a value
// on the way, end writes the exact finish, and reverse swaps the two ends for a run back. A null
// easing means linear.
PropertyObject::PropertyObject(engine::Tweenable* target, std::string prop, double finish, Easing easing)
    : target_(target), prop_(std::move(prop)), easing_(easing ? easing : &linear) {
    begin_ = target_->getTweenProperty(prop_);
    finish_ = finish;
    change_ = finish_ - begin_;
}

PropertyObject::PropertyObject(engine::Tweenable* target, std::string prop, const std::string& finishColor,
                               Easing easing)
    : target_(target), prop_(std::move(prop)), easing_(easing ? easing : &linear), colorMode_(true) {
    begin_ = target_->getTweenProperty(prop_);
    std::uint32_t end = 0;
    try {
        // Base 0 lets the prefix decide: 0x is hex, a leading 0 octal, anything else decimal. Text
        // that does not start with a number, or one too large for the type, throws and gives 0.
        end = static_cast<std::uint32_t>(std::stoul(finishColor, nullptr, 0));
    } catch (const std::exception&) {
        end = 0;
    }
    finish_ = static_cast<double>(end);
    change_ = finish_ - begin_;
    startColor_ = Pixel(static_cast<std::uint32_t>(begin_));
    endColor_ = Pixel(end);
    workColor_ = startColor_;
    lastColor_ = startColor_;
    colorChanges();
}

void PropertyObject::colorChanges() {
    // Signed, so a channel can fall: 200 to 50 is a change of -150.
    changeA_ = endColor_.alpha() - startColor_.alpha();
    changeR_ = endColor_.red() - startColor_.red();
    changeG_ = endColor_.green() - startColor_.green();
    changeB_ = endColor_.blue() - startColor_.blue();
}

void PropertyObject::update(double t, double duration) {
    if (!colorMode_) {
        target_->setTweenProperty(prop_, easing_(t, begin_, change_, duration));
        return;
    }
    // The cast drops the fraction: halfway from 0 to 255 under linear, 127.5 becomes 127. If an
    // easing overshoots to 260, the setter ignores it and the channel keeps its last accepted
    // value.
    workColor_.setAlpha(static_cast<int>(easing_(t, startColor_.alpha(), changeA_, duration)));
    workColor_.setBlue(static_cast<int>(easing_(t, startColor_.blue(), changeB_, duration)));
    workColor_.setRed(static_cast<int>(easing_(t, startColor_.red(), changeR_, duration)));
    workColor_.setGreen(static_cast<int>(easing_(t, startColor_.green(), changeG_, duration)));
    lastColor_ = workColor_;
    target_->setTweenProperty(prop_, static_cast<double>(workColor_.color()));
}

void PropertyObject::end() {
    if (colorMode_) {
        lastColor_ = endColor_;
        target_->setTweenProperty(prop_, static_cast<double>(endColor_.color()));
    } else {
        target_->setTweenProperty(prop_, finish_);
    }
}

void PropertyObject::reverse() {
    std::swap(begin_, finish_);
    change_ = finish_ - begin_;
    if (colorMode_) {
        std::swap(startColor_, endColor_);
        workColor_ = startColor_;
        // Must follow the swap, as the changes are worked out from the new ends.
        colorChanges();
    }
}

}  // namespace tamsa
