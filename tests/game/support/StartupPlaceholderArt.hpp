// Plain art drawn in code for the start-up tests: the four built-in classes with their frame labels,
// a few sheet pictures and the interface texts as their ids. Loading "completes" on the next frame.
#pragma once

#include "com/StartupServices.hpp"

namespace brellmoor {

class StartupPlaceholderArt {
public:
    static StartupServices services();
    // The built-in classes: real clips with the labels the start-up stops at.
    static std::unique_ptr<engine::DisplayObject> makeBuiltinClip(const std::string& className);
    // A flat picture for a sheet frame name (a gradient for "fondo_degradado"); an empty picture and
    // a warning line for a name it does not draw.
    static std::unique_ptr<engine::DisplayObject> getImage(const std::string& id, int scaleIncrement);
};

}  // namespace brellmoor
