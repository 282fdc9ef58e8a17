// Anything whose numeric properties a tween can move by name ("x", "alpha", ...).
#pragma once

#include <string_view>

namespace engine {

class Tweenable {
public:
    virtual ~Tweenable() = default;
    virtual bool hasTweenProperty(std::string_view name) const = 0;
    virtual double getTweenProperty(std::string_view name) const = 0;
    virtual void setTweenProperty(std::string_view name, double value) = 0;
};

}  // namespace engine
