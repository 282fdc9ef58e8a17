// The events a TamsaTween sends as it starts, steps, stops, finishes, loops and resumes.
#pragma once

#include <cmath>
#include <string>

namespace tamsa {

struct TweenEvent {
    static inline const std::string MOTION_START = "motionStart";
    static inline const std::string MOTION_CHANGE = "motionChange";
    static inline const std::string MOTION_STOP = "motionStop";
    static inline const std::string MOTION_FINISH = "motionFinish";
    static inline const std::string MOTION_LOOP = "motionLoop";
    static inline const std::string MOTION_RESUME = "motionResume";

    std::string type;
    // The tween's elapsed time in seconds when the event was sent.
    double time = 0.0;
    // Left unset by the tween.
    double position = std::nan("");

    TweenEvent clone() const { return *this; }
};

}  // namespace tamsa
